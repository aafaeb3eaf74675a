#include "app/CalculatorModel.h"
#include "app/VobrelApp.h"
#include "core/SharedInstances.h"
#include "core/UserDefaultsController.h"
#include "keypad/KeyPress.h"
#include "platform/GroupContainer.h"
#include "platform/WidgetCenter.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/LinkOpener.h"
#include "tests/support/ProcessRunner.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace zentaro::app {
namespace {

using core::keys::isWidgetLoaded;
using core::keys::launchCount;

void press(std::initializer_list<const char*> keys) {
    for (const char* key : keys) keypad::KeyPress::instance().press(QString::fromUtf8(key), false);
}

// Waits until the model shows this expression and result (any result when none is given) with nothing left
// to calculate.
bool shows(const CalculatorModel& model, const char* equation, const char* result) {
    const bool shown = QTest::qWaitFor(
        [&] {
            return !model.calculating() && model.equation() == equation && (!result || model.result() == result);
        },
        5000);
    if (!shown) ADD_FAILURE() << model.equation().toStdString() << " / " << model.result().toStdString();
    return shown;
}

testing::ProcessResult zentaro(const std::vector<std::string>& arguments) {
    return testing::runProcess(ZENTARO_CLI_PATH, arguments,
                               {{"ZENTARO_GROUP_DIR", platform::groupContainerPath().string()}, {"LC_ALL", "en_US.UTF-8"}});
}

TEST(CalculatorModel, KeysPressedInTheAppCalculateAndRecordTheHistory) {
    CalculatorModel model;
    EXPECT_TRUE(shows(model, "0", "0"));
    press({"1", "2", "+", "3"});
    EXPECT_TRUE(shows(model, "12+3", "15"));
    EXPECT_EQ(model.expressionText(), "12 + 3");
    press({"="});
    EXPECT_TRUE(shows(model, "15", "15"));
    // The app's own history context is saved after the press.
    const auto records = core::sharedHistoryStore().fetchNewestFirst();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].equation, "12+3");
    EXPECT_EQ(records[0].result, "15");
}

TEST(CalculatorModel, FollowsPressesFromTheCommandLineInTheSameStore) {
    CalculatorModel model;
    press({"7", "\u00D7"});
    // Only the newest text is calculated: "7" alone may never have been.
    ASSERT_TRUE(shows(model, "7\u00D7", nullptr));
    const testing::ProcessResult pressed = zentaro({"press", "6"});
    ASSERT_EQ(pressed.exitCode, 0) << pressed.err;
    EXPECT_EQ(pressed.out, "7\u00D76\t42\n");
    EXPECT_TRUE(shows(model, "7\u00D76", "42"));
}

TEST(CalculatorModel, FormatsWithTheUsersDecimalsAndShowsErrorLiterally) {
    ASSERT_EQ(zentaro({"set", "decimals", "2"}).exitCode, 0);
    CalculatorModel model;
    press({"1", "\u00F7", "3"});
    EXPECT_TRUE(shows(model, "1\u00F73", "0.33"));
    press({"AC", "5", "\u00F7", "0", "="});
    EXPECT_TRUE(shows(model, "5\u00F70", "Error"));
    EXPECT_TRUE(model.isError());
    EXPECT_EQ(model.topLine(), "Error");
    const std::string state = zentaro({"state"}).out;
    EXPECT_EQ(state.substr(0, state.find('\n')), "equation=5\u00F70");
}

TEST(CalculatorModel, PastesOnlyTextThatEvaluates) {
    CalculatorModel model;
    platform::Clipboard::system().setText("1,234.5");
    EXPECT_TRUE(model.paste());
    EXPECT_TRUE(shows(model, "1234.5", "1,234.5"));  // without its grouping separator, in place of the "0"
    EXPECT_EQ(core::sharedUserDefaults().string(core::keys::equation), "1234.5");

    // Pastes are handled in turn with the keys: what a refused one would have added shows before "+2".
    for (const char* refused : {"hello", "1+", " ", "2\u00D7(3"}) {
        platform::Clipboard::system().setText(QString::fromUtf8(refused));
        EXPECT_TRUE(model.paste()) << refused;
    }
    platform::Clipboard::system().setText("+2");
    EXPECT_TRUE(model.paste());
    EXPECT_TRUE(shows(model, "1234.5+2", "1,236.5"));
}

TEST(CalculatorModel, CopiesTheResultAndTheSpacedExpression) {
    CalculatorModel model;
    press({"1", "2", "+", "3"});
    ASSERT_TRUE(shows(model, "12+3", "15"));
    model.copyExpression();
    EXPECT_EQ(platform::Clipboard::system().text(), QString("12 + 3"));
    model.copyResult();
    EXPECT_EQ(platform::Clipboard::system().text(), QString("15"));
}

TEST(CalculatorModel, TypedKeysPressTheKeypadKeys) {
    CalculatorModel model;
    EXPECT_TRUE(model.typeKey(Qt::Key_9, "9", 0));
    EXPECT_TRUE(model.typeKey(Qt::Key_Asterisk, "*", 0));
    EXPECT_TRUE(model.typeKey(Qt::Key_2, "2", 0));
    EXPECT_TRUE(shows(model, "9\u00D72", "18"));
    EXPECT_TRUE(model.typeKey(Qt::Key_Return, "\r", 0));
    EXPECT_TRUE(shows(model, "18", "18"));
    EXPECT_TRUE(model.typeKey(Qt::Key_Backspace, "", 0));
    EXPECT_TRUE(shows(model, "1", "1"));
    EXPECT_FALSE(model.typeKey(Qt::Key_V, "v", Qt::ControlModifier));
    EXPECT_TRUE(model.typeKey(Qt::Key_Escape, "", 0));
    EXPECT_TRUE(shows(model, "0", "0"));
}

class RecordingLinkOpener final : public platform::LinkOpener {
public:
    bool open(const QUrl& link) override {
        opened.push_back(link);
        return true;
    }
    std::vector<QUrl> opened;
};

// One start of the app: the frame is made, shown, and its launch counter runs.
QString launch(RecordingLinkOpener& opener, const QString& link = {}) {
    VobrelApp::setLinkOpener(&opener);
    VobrelApp app;
    if (!link.isEmpty()) app.openLink(link);
    app.start();
    app.start();  // a rebuilt bar does not count again
    EXPECT_TRUE(QTest::qWaitFor([&] { return !app.launchOutcome().isEmpty(); }, 5000));
    QTest::qWait(1);  // the review prompt comes on the next turn of the event loop
    QCoreApplication::processEvents();
    if (app.launchOutcome() == "showInstructions") {
        EXPECT_TRUE(app.showingInstructions());
    }
    return app.launchOutcome();
}

TEST(VobrelApp, TheFirstFourLaunchesShowInstructionsThenAskForReviews) {
    RecordingLinkOpener opener;
    EXPECT_EQ(launch(opener), "showInstructions");
    EXPECT_EQ(core::sharedUserDefaults().integer(launchCount), 1);
    EXPECT_EQ(launch(opener), "notCounted");  // no widget yet
    EXPECT_EQ(core::sharedUserDefaults().integer(launchCount), 1);
    EXPECT_TRUE(opener.opened.empty());

    ASSERT_TRUE(platform::WidgetCenter::shared().setPlacedWidgets({{"CWidget", "small"}}));
    EXPECT_EQ(launch(opener), "requestReview");
    EXPECT_EQ(core::sharedUserDefaults().integer(launchCount), 2);
    ASSERT_EQ(opener.opened.size(), 1U);
    EXPECT_EQ(opener.opened[0].toString(), "https://zentaro.example.org/review");

    EXPECT_EQ(launch(opener), "counted");
    EXPECT_EQ(launch(opener), "requestReview");
    EXPECT_EQ(launch(opener), "counted");
    EXPECT_EQ(core::sharedUserDefaults().integer(launchCount), 5);
    EXPECT_EQ(opener.opened.size(), 2U);
    VobrelApp::setLinkOpener(nullptr);
}

TEST(VobrelApp, ALoadedWidgetAlsoLetsTheSecondLaunchCount) {
    RecordingLinkOpener opener;
    core::sharedUserDefaults().set(launchCount, std::int64_t{1});
    core::sharedUserDefaults().set(isWidgetLoaded, true);
    EXPECT_EQ(launch(opener), "requestReview");
    VobrelApp::setLinkOpener(nullptr);
}

TEST(VobrelApp, AStartThroughALinkSkipsTheCounter) {
    RecordingLinkOpener opener;
    EXPECT_EQ(launch(opener, "vobrel://history"), "skipped");
    EXPECT_EQ(core::sharedUserDefaults().integer(launchCount), 0);
    VobrelApp::setLinkOpener(nullptr);
}

TEST(VobrelApp, LinksOpenTheSettingsThePageOrTheAlert) {
    VobrelApp app;
    app.openLink("vobrel://history");
    EXPECT_TRUE(app.openFromWidget());
    EXPECT_FALSE(app.showingSettings() || app.showingInstructions() || app.showingAlert());

    app.openLink("vobrel://settings");
    EXPECT_TRUE(app.showingSettings());

    app.setSystemMajorVersion(18);
    app.selector()->setWithAnimation(true);
    app.openLink("vobrel:///UL/Zentaro/Control-Center");
    EXPECT_TRUE(app.showingInstructions());
    EXPECT_EQ(app.selector()->selectedIndex(), 2);
    EXPECT_FALSE(app.selector()->withAnimation());

    app.setShowingInstructions(false);
    app.setIsTablet(true);
    app.openLink("vobrel:///UL/Zentaro/Control-Center");
    EXPECT_EQ(app.selector()->selectedIndex(), 1);

    app.setSystemMajorVersion(17);
    app.openLink("vobrel:///UL/Zentaro/Control-Center");
    EXPECT_TRUE(app.showingAlert());
}

TEST(VobrelApp, GoingInactiveAsksEveryHostToReload) {
    VobrelApp app;
    const platform::WidgetCenter host(platform::groupContainerPath());
    const std::uint64_t before = host.reloadGeneration();
    app.sceneBecameInactive();
    app.sceneBecameInactive();
    // Asked for on the press thread, after the keys typed before.
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.timelineReloads() == 2; }, 5000)) << app.timelineReloads();
    EXPECT_EQ(host.reloadGeneration(), before + 2);
}

TEST(VobrelApp, TheHelpButtonOpensTheFirstPageWithoutAnimation) {
    VobrelApp app;
    app.selector()->setSelectedIndex(2);
    app.selector()->setWithAnimation(true);
    app.showHelp();
    EXPECT_TRUE(app.showingInstructions());
    EXPECT_EQ(app.selector()->selectedIndex(), 0);
    EXPECT_FALSE(app.selector()->withAnimation());
}

}  // namespace
}  // namespace zentaro::app
