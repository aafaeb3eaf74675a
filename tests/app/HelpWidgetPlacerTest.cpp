// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpWidgetPlacer.h"
#include "platform/GroupContainer.h"
#include "tests/support/ControlledProcess.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TestSessions.h"

#include <QFileSystemWatcher>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace zentaro::app {
namespace {

// The widget host's own command line over the same shared folder.
testing::ProcessResult widgetHost(const std::vector<std::string>& arguments) {
    // Runs the host to its end as a separate process. The group folder is handed over so that both
    // processes work on the same stored data, the locale is fixed so that the output does not
    // follow the machine's language, and the offscreen platform lets Qt run without a display.
    return testing::runProcess(VOBREL_WIDGETS_PATH, arguments,
                               {{"ZENTARO_GROUP_DIR", platform::groupContainerPath().string()},
                                {"LC_ALL", "en_US.UTF-8"},
                                {"QT_QPA_PLATFORM", "offscreen"}});
}

// Places as the help pages do and waits for the answer, which comes from the press thread; whether it was
// placed.
bool place(HelpWidgetPlacer& placer, const QString& kind) {
    // The spy has to be connected before the call, or an answer that comes quickly would be
    // missed.
    QSignalSpy told(&placer, &HelpWidgetPlacer::messageChanged);
    placer.place(kind);
    // wait() waits for a further signal and does not count one already recorded, so calling it
    // after the answer has arrived would use up the ten seconds and report a failure.
    if (told.isEmpty()) {
        EXPECT_TRUE(told.wait(10000)) << "no answer for " << kind.toStdString();
    }
    return placer.lastPlaced();
}

// Each test runs in a process of its own over a fresh shared folder, with the sessions main would build.
class HelpWidgetPlacerTest : public ::testing::Test {
protected:
    zentaro::testing::TestSessions sessions{platform::openGroupContainer()};
};

// Asks the host in a process of its own, so the answer shows what has been stored in the shared
// folder and not what a placer in this process remembers.
std::string hostList() {
    const testing::ProcessResult listed = widgetHost({"list"});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    return listed.out;
}

TEST_F(HelpWidgetPlacerTest, PlacesWhatTheHostListsAndMarksTheWidgetLoaded) {
    HelpWidgetPlacer placer(sessions.surfaces());
    EXPECT_FALSE(sessions.core().userDefaults().boolean(core::keys::isWidgetLoaded));
    EXPECT_TRUE(place(placer, QStringLiteral("small")));
    EXPECT_TRUE(placer.lastPlaced());
    EXPECT_EQ(placer.message(), QStringLiteral("Small widget placed. The widget host (vobrel-widgets) shows it."));
    // Placing a widget renders its preview, as the host's command does.
    EXPECT_TRUE(sessions.core().userDefaults().boolean(core::keys::isWidgetLoaded));
    // As when the host places it, the host now starts at login.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "autostart" /
                                                 "vobrel-widgets.desktop"));
    // The controls are placed before the large widget, yet both lists below give small, large,
    // controls: the order is fixed and does not follow the order of placing.
    EXPECT_TRUE(place(placer, QStringLiteral("controls")));
    EXPECT_TRUE(place(placer, QStringLiteral("large")));
    EXPECT_EQ(hostList(), "small\nlarge\ncontrols\n");
    EXPECT_EQ(placer.placements(), (QStringList{"small", "large", "controls"}));
}

// A placed widget shows at once: the pages start the widget host, here a stand-in that says it was started.
TEST_F(HelpWidgetPlacerTest, PlacingStartsTheWidgetHost) {
    const std::filesystem::path folder = platform::groupContainerPath();
    const std::filesystem::path started = folder / "host-started";
    const std::filesystem::path host = folder / "host";
    { std::ofstream(host) << "#!/bin/sh\n: > '" << started.string() << "'\n"; }
    // The stream above is closed at the end of its block, so the script is whole on disk before it
    // becomes executable and can be started.
    std::filesystem::permissions(host, std::filesystem::perms::owner_all);
    qputenv("ZENTARO_WIDGETS_PROGRAM", QByteArray::fromStdString(host.string()));
    QFileSystemWatcher watcher({QString::fromStdString(folder.string())});
    QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);

    HelpWidgetPlacer placer(sessions.surfaces());
    ASSERT_TRUE(place(placer, QStringLiteral("large")));
    // The signal tells of a change to any entry of the folder, so the file is looked for again
    // after each one. Looking first covers a host that was quicker than this loop; ten seconds
    // without a change end it, and the check below then fails.
    while (!std::filesystem::exists(started) && changed.wait(10000)) {}
    EXPECT_TRUE(std::filesystem::exists(started));
}

// The running widget host over the same shared folder, driven through its test control.
testing::ControlledProcess runningHost() {
    // The host is forced into the phone form because the test places the small widget, which a
    // tablet does not offer. Offscreen output and software rendering spare it a display and a
    // graphics card.
    return testing::ControlledProcess({{"ZENTARO_GROUP_DIR", platform::groupContainerPath().string()},
                                       {"QT_QPA_PLATFORM", "offscreen"},
                                       {"QT_QUICK_BACKEND", "software"},
                                       {"LC_ALL", "en_US.UTF-8"}},
                                      VOBREL_WIDGETS_PATH, {QStringLiteral("--idiom"), QStringLiteral("phone")});
}

TEST_F(HelpWidgetPlacerTest, TheRunningHostShowsWhatThePagesPlace) {
    testing::ControlledProcess host = runningHost();
    ASSERT_TRUE(host.started());
    // Asked before anything is placed, to show that the window seen later comes from the
    // placement. After a placement the test uses askUntil, because the host is another process and
    // takes up the change in its own time.
    EXPECT_EQ(host.ask("windows"), "");
    HelpWidgetPlacer placer(sessions.surfaces());
    ASSERT_TRUE(place(placer, QStringLiteral("small")));
    EXPECT_EQ(host.askUntil("windows", "small"), "small");
    ASSERT_TRUE(place(placer, QStringLiteral("controls")));
    EXPECT_EQ(host.askUntil("windows", "small controls"), "small controls");
    EXPECT_EQ(host.ask("entry 0"), "0\t0");
}

// The other direction: the host's process has ended before the placer is made, so the placer can
// know of the widget only from what was stored.
TEST_F(HelpWidgetPlacerTest, SeesWhatTheHostPlaced) {
    const testing::ProcessResult placed = widgetHost({"place", "large", "--idiom", "tablet"});
    ASSERT_EQ(placed.exitCode, 0) << placed.err;
    HelpWidgetPlacer placer(sessions.surfaces());
    EXPECT_EQ(placer.placements(), QStringList{"large"});
}

struct RefusalRow {
    const char* kind;
    bool tablet;
    int version;
    const char* message;
};

// A row prints as "small tablet v18"; an empty kind prints as "nothing", which keeps it visible in
// a failure message.
void PrintTo(const RefusalRow& row, std::ostream* out) {
    *out << (*row.kind != '\0' ? row.kind : "nothing") << (row.tablet ? " tablet" : " phone") << " v" << row.version;
}

// Has sessions of its own because HelpWidgetPlacerTest derives from the plain Test class and
// cannot take parameters.
class Refusals : public ::testing::TestWithParam<RefusalRow> {
protected:
    zentaro::testing::TestSessions sessions{platform::openGroupContainer()};
};

// offers() and place() have to agree, so that a page never offers what a placement would refuse. A
// refusal is announced through messageChanged just like a success, which the helper relies on to
// return. The empty host list and the unset flag show that refusing leaves no trace in the shared
// data.
TEST_P(Refusals, KeepTheHostsRulesAndStoreNothing) {
    HelpWidgetPlacer placer(sessions.surfaces());
    placer.setIsTablet(GetParam().tablet);
    placer.setSystemMajorVersion(GetParam().version);
    EXPECT_FALSE(placer.offers(QString::fromUtf8(GetParam().kind)));
    EXPECT_FALSE(place(placer, QString::fromUtf8(GetParam().kind)));
    EXPECT_FALSE(placer.lastPlaced());
    EXPECT_EQ(placer.message(), QString::fromUtf8(GetParam().message));
    EXPECT_EQ(hostList(), "");
    EXPECT_FALSE(sessions.core().userDefaults().boolean(core::keys::isWidgetLoaded));
}

// The version rule for the controls holds on both devices, while the rule for the small widget
// depends on the tablet form alone. An unknown name is quoted back in the message.
INSTANTIATE_TEST_SUITE_P(
    Devices, Refusals,
    ::testing::Values(
        RefusalRow{"small", true, 18, "Not placed: a tablet offers only the large widget."},
        RefusalRow{"controls", false, 17, "Not placed: the controls need system version 18 or later (this is 17)."},
        RefusalRow{"controls", true, 16, "Not placed: the controls need system version 18 or later (this is 16)."},
        RefusalRow{"medium", false, 18, "Not placed: there is no widget named \"medium\"."},
        RefusalRow{"", false, 18, "Not placed: there is no widget named \"\"."}));

// A new placer counts as a phone whose version has the controls. The two setters act separately
// and on the next question: the tablet form takes away the small widget but keeps the controls,
// and version 17 then takes those away too.
TEST_F(HelpWidgetPlacerTest, OffersWhatTheDeviceHas) {
    HelpWidgetPlacer placer(sessions.surfaces());
    EXPECT_TRUE(placer.offers("small") && placer.offers("large") && placer.offers("controls"));
    placer.setIsTablet(true);
    EXPECT_FALSE(placer.offers("small"));
    EXPECT_TRUE(placer.offers("large") && placer.offers("controls"));
    placer.setSystemMajorVersion(17);
    EXPECT_FALSE(placer.offers("controls"));
}

TEST_F(HelpWidgetPlacerTest, SaysSoWhenThePlacementCannotBeStored) {
    // A widget list that is no file cannot be read, so nothing can be added to it.
    std::filesystem::create_directories(platform::openGroupContainer() / "widgetcenter" / "placed");
    // Made after the directory has taken the place of the list. The unreadable list reads as no
    // placements, and only the attempt to place reports the trouble.
    HelpWidgetPlacer placer(sessions.surfaces());
    EXPECT_FALSE(place(placer, QStringLiteral("small")));
    EXPECT_EQ(placer.message(), QStringLiteral("Not placed: the placement could not be stored."));
    EXPECT_EQ(placer.placements(), QStringList{});
}

}  // namespace
}  // namespace zentaro::app
