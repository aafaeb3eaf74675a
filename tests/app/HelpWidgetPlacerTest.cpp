#include "app/HelpWidgetPlacer.h"
#include "core/SharedInstances.h"
#include "core/UserDefaultsController.h"
#include "platform/GroupContainer.h"
#include "tests/support/ProcessRunner.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace zentaro::app {
namespace {

// The widget host's own command line over the same shared folder.
testing::ProcessResult widgetHost(const std::vector<std::string>& arguments) {
    return testing::runProcess(VOBREL_WIDGETS_PATH, arguments,
                               {{"ZENTARO_GROUP_DIR", platform::groupContainerPath().string()},
                                {"LC_ALL", "en_US.UTF-8"},
                                {"QT_QPA_PLATFORM", "offscreen"}});
}

std::string hostList() {
    const testing::ProcessResult listed = widgetHost({"list"});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    return listed.out;
}

TEST(HelpWidgetPlacer, PlacesWhatTheHostListsAndMarksTheWidgetLoaded) {
    core::UserDefaultsController::registerStandardDefaults(core::sharedUserDefaults());
    HelpWidgetPlacer placer;
    EXPECT_FALSE(core::sharedUserDefaults().boolean(core::keys::isWidgetLoaded));
    EXPECT_TRUE(placer.place(QStringLiteral("small")));
    EXPECT_TRUE(placer.lastPlaced());
    EXPECT_EQ(placer.message(), QStringLiteral("Small widget placed. The widget host (vobrel-widgets) shows it."));
    // Placing a widget renders its preview, as the host's command does.
    EXPECT_TRUE(core::sharedUserDefaults().boolean(core::keys::isWidgetLoaded));
    EXPECT_TRUE(placer.place(QStringLiteral("controls")));
    EXPECT_TRUE(placer.place(QStringLiteral("large")));
    EXPECT_EQ(hostList(), "small\nlarge\ncontrols\n");
    EXPECT_EQ(placer.placements(), (QStringList{"small", "large", "controls"}));
}

// The running widget host, driven through its test control on standard input.
class RunningHost {
public:
    RunningHost() {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(QStringLiteral("ZENTARO_GROUP_DIR"), QString::fromStdString(platform::groupContainerPath().string()));
        variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        variables.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        variables.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
        process_.setProcessEnvironment(variables);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(VOBREL_WIDGETS_PATH), {QStringLiteral("--idiom"), QStringLiteral("phone"), QStringLiteral("--test-control")});
        started_ = process_.waitForStarted(10000);
    }
    ~RunningHost() {
        process_.closeWriteChannel();  // the host quits when its input ends
        if (!process_.waitForFinished(10000)) process_.kill();
    }
    bool started() const { return started_; }

    std::string ask(const std::string& command) {
        process_.write((command + "\n").c_str());
        const QDeadlineTimer deadline(20000);
        while (!process_.canReadLine() && !deadline.hasExpired()) process_.waitForReadyRead(100);
        return process_.readLine().trimmed().toStdString();
    }
    // Asks until the answer is `expected` (a placement travels through the file system) or time runs out.
    std::string askUntil(const std::string& command, const std::string& expected) {
        std::string answer;
        const QDeadlineTimer deadline(10000);
        while ((answer = ask(command)) != expected && !deadline.hasExpired()) QThread::msleep(50);
        return answer;
    }

private:
    QProcess process_;
    bool started_ = false;
};

TEST(HelpWidgetPlacer, TheRunningHostShowsWhatThePagesPlace) {
    RunningHost host;
    ASSERT_TRUE(host.started());
    EXPECT_EQ(host.ask("windows"), "");
    HelpWidgetPlacer placer;
    ASSERT_TRUE(placer.place(QStringLiteral("small")));
    EXPECT_EQ(host.askUntil("windows", "small"), "small");
    ASSERT_TRUE(placer.place(QStringLiteral("controls")));
    EXPECT_EQ(host.askUntil("windows", "small controls"), "small controls");
    EXPECT_EQ(host.ask("entry 0"), "0\t0");
}

TEST(HelpWidgetPlacer, SeesWhatTheHostPlaced) {
    const testing::ProcessResult placed = widgetHost({"place", "large", "--idiom", "tablet"});
    ASSERT_EQ(placed.exitCode, 0) << placed.err;
    HelpWidgetPlacer placer;
    EXPECT_EQ(placer.placements(), QStringList{"large"});
}

struct RefusalRow {
    const char* kind;
    bool tablet;
    int version;
    const char* message;
};

void PrintTo(const RefusalRow& row, std::ostream* out) {
    *out << (*row.kind != '\0' ? row.kind : "nothing") << (row.tablet ? " tablet" : " phone") << " v" << row.version;
}

class Refusals : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(Refusals, KeepTheHostsRulesAndStoreNothing) {
    HelpWidgetPlacer placer;
    placer.setIsTablet(GetParam().tablet);
    placer.setSystemMajorVersion(GetParam().version);
    EXPECT_FALSE(placer.offers(QString::fromUtf8(GetParam().kind)));
    EXPECT_FALSE(placer.place(QString::fromUtf8(GetParam().kind)));
    EXPECT_FALSE(placer.lastPlaced());
    EXPECT_EQ(placer.message(), QString::fromUtf8(GetParam().message));
    EXPECT_EQ(hostList(), "");
    EXPECT_FALSE(core::sharedUserDefaults().boolean(core::keys::isWidgetLoaded));
}

INSTANTIATE_TEST_SUITE_P(
    Devices, Refusals,
    ::testing::Values(RefusalRow{"small", true, 18, "Not placed: a tablet offers only the large widget."},
                      RefusalRow{"controls", false, 17, "Not placed: the controls need system version 18 or later (this is 17)."},
                      RefusalRow{"controls", true, 16, "Not placed: the controls need system version 18 or later (this is 16)."},
                      RefusalRow{"medium", false, 18, "Not placed: there is no widget named \"medium\"."},
                      RefusalRow{"", false, 18, "Not placed: there is no widget named \"\"."}));

TEST(HelpWidgetPlacer, OffersWhatTheDeviceHas) {
    HelpWidgetPlacer placer;
    EXPECT_TRUE(placer.offers("small") && placer.offers("large") && placer.offers("controls"));
    placer.setIsTablet(true);
    EXPECT_FALSE(placer.offers("small"));
    EXPECT_TRUE(placer.offers("large") && placer.offers("controls"));
    placer.setSystemMajorVersion(17);
    EXPECT_FALSE(placer.offers("controls"));
}

TEST(HelpWidgetPlacer, SaysSoWhenThePlacementCannotBeStored) {
    // A widget list that is no file cannot be read, so nothing can be added to it.
    std::filesystem::create_directories(platform::openGroupContainer() / "widgetcenter" / "placed");
    HelpWidgetPlacer placer;
    EXPECT_FALSE(placer.place(QStringLiteral("small")));
    EXPECT_EQ(placer.message(), QStringLiteral("Not placed: the placement could not be stored."));
    EXPECT_EQ(placer.placements(), QStringList{});
}

}  // namespace
}  // namespace zentaro::app
