// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CalculatorModel.h"
#include "app/VobrelApp.h"
#include "keypad/KeyPress.h"
#include "platform/GroupContainer.h"
#include "platform/WidgetCenter.h"
#include "platform/qt/Clipboard.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TestSessions.h"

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

// Each test runs in a process of its own over a fresh shared folder, with the sessions main would build.
class AppModels : public ::testing::Test {
protected:
    void press(std::initializer_list<const char*> keys) {
        for (const char* key : keys) sessions.surfaces().keyPress().press(QString::fromUtf8(key), false);
    }
    core::UserDefaults& store() { return sessions.core().userDefaults(); }

    zentaro::testing::TestSessions sessions{platform::openGroupContainer()};
};

class CalculatorModelTest : public AppModels {};
class VobrelAppTest : public AppModels {
protected:
    // One start of the app: the frame is made, shown, and its launch counter runs. Whether it showed the
    // instructions.
    bool launch(const QString& link = {}) {
        VobrelApp app(sessions.surfaces());
        if (!link.isEmpty()) app.openLink(link);
        app.start();
        app.start();  // a rebuilt bar does not count again
        EXPECT_TRUE(QTest::qWaitFor([&] { return app.launchCounted(); }, 5000));
        QCoreApplication::processEvents();
        return app.showingInstructions();
    }
    const QStringList& opened() { return sessions.links().opened; }
};

// Waits until the model shows this expression and result (any result when none is given) with nothing left
// to calculate.
bool shows(const CalculatorModel& model, const char* equation, const char* result) {
    const bool shown = QTest::qWaitFor(
        [&] { return !model.calculating() && model.equation() == equation && (!result || model.result() == result); },
        5000);
    if (!shown) ADD_FAILURE() << model.equation().toStdString() << " / " << model.result().toStdString();
    return shown;
}

testing::ProcessResult zentaro(const std::vector<std::string>& arguments) {
    return testing::runProcess(
        ZENTARO_PATH, arguments,
        {{"ZENTARO_GROUP_DIR", platform::groupContainerPath().string()}, {"LC_ALL", "en_US.UTF-8"}});
}

TEST_F(CalculatorModelTest, KeysPressedInTheAppCalculateAndRecordTheHistory) {
    CalculatorModel model(sessions.surfaces());
    EXPECT_TRUE(shows(model, "0", "0"));
    press({"1", "2", "+", "3"});
    EXPECT_TRUE(shows(model, "12+3", "15"));
    EXPECT_EQ(model.equationText(), "12 + 3");
    press({"="});
    EXPECT_TRUE(shows(model, "15", "15"));
    // The app's own history context is saved after the press.
    const auto records = sessions.core().historyStore().fetchNewestFirst();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].equation, "12+3");
    EXPECT_EQ(records[0].result, "15");
}

TEST_F(CalculatorModelTest, FollowsPressesFromTheCommandLineInTheSameStore) {
    CalculatorModel model(sessions.surfaces());
    press({"7", "\u00D7"});
    // Only the newest text is calculated: "7" alone may never have been.
    ASSERT_TRUE(shows(model, "7\u00D7", nullptr));
    const testing::ProcessResult pressed = zentaro({"press", "6"});
    ASSERT_EQ(pressed.exitCode, 0) << pressed.err;
    EXPECT_EQ(pressed.out, "7\u00D76\t42\n");
    EXPECT_TRUE(shows(model, "7\u00D76", "42"));
}

TEST_F(CalculatorModelTest, FormatsWithTheUsersDecimalsAndShowsErrorLiterally) {
    ASSERT_EQ(zentaro({"set", "decimals", "2"}).exitCode, 0);
    CalculatorModel model(sessions.surfaces());
    press({"1", "\u00F7", "3"});
    EXPECT_TRUE(shows(model, "1\u00F73", "0.33"));
    press({"AC", "5", "\u00F7", "0", "="});
    EXPECT_TRUE(shows(model, "5\u00F70", "Error"));
    EXPECT_TRUE(model.isError());
    EXPECT_EQ(model.topLine(), "Error");
    const std::string state = zentaro({"state"}).out;
    EXPECT_EQ(state.substr(0, state.find('\n')), "equation=5\u00F70");
}

TEST_F(CalculatorModelTest, PastesOnlyTextThatEvaluates) {
    CalculatorModel model(sessions.surfaces());
    platform::Clipboard::system().setText("1,234.5");
    EXPECT_TRUE(model.paste());
    EXPECT_TRUE(shows(model, "1234.5", "1,234.5"));  // without its grouping separator, in place of the "0"
    EXPECT_EQ(store().string(core::keys::equation), "1234.5");

    // Pastes are handled in turn with the keys: what a refused one would have added shows before "+2".
    for (const char* refused : {"hello", "1+", " ", "2\u00D7(3"}) {
        platform::Clipboard::system().setText(QString::fromUtf8(refused));
        EXPECT_TRUE(model.paste()) << refused;
    }
    platform::Clipboard::system().setText("+2");
    EXPECT_TRUE(model.paste());
    EXPECT_TRUE(shows(model, "1234.5+2", "1,236.5"));
}

TEST_F(CalculatorModelTest, CopiesTheResultAndTheSpacedExpression) {
    CalculatorModel model(sessions.surfaces());
    press({"1", "2", "+", "3"});
    ASSERT_TRUE(shows(model, "12+3", "15"));
    model.copyExpression();
    EXPECT_EQ(platform::Clipboard::system().text(), QString("12 + 3"));
    model.copyResult();
    EXPECT_EQ(platform::Clipboard::system().text(), QString("15"));
}

TEST_F(CalculatorModelTest, TypedKeysPressTheKeypadKeys) {
    CalculatorModel model(sessions.surfaces());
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

TEST_F(VobrelAppTest, TheFirstLaunchShowsInstructionsAndNoLaunchOpensAPageUnasked) {
    // A review page stored by another program of the user is never opened either.
    store().set("reviewPageAddress", std::string("https://elsewhere.example.net/"));
    EXPECT_TRUE(launch());
    EXPECT_EQ(store().integer(launchCount), 1);
    EXPECT_FALSE(launch());  // not counted: no widget yet
    EXPECT_EQ(store().integer(launchCount), 1);

    ASSERT_TRUE(sessions.widgetCenter().setPlacedWidgets({{"CWidget", "small"}}));
    // The second and fourth counted launches are those that ask for a review, which a desktop has no prompt for.
    for (int launches = 2; launches <= 5; ++launches) {
        EXPECT_FALSE(launch());
        EXPECT_EQ(store().integer(launchCount), launches);
    }
    EXPECT_TRUE(opened().empty()) << opened().join(u' ').toStdString();
}

TEST_F(VobrelAppTest, ALoadedWidgetAlsoLetsTheSecondLaunchCount) {
    store().set(launchCount, std::int64_t{1});
    store().set(isWidgetLoaded, true);
    launch();
    EXPECT_EQ(store().integer(launchCount), 2);
    EXPECT_TRUE(opened().empty());
}

TEST_F(VobrelAppTest, AStartThroughALinkSkipsTheCounter) {
    EXPECT_FALSE(launch("vobrel://history"));
    EXPECT_EQ(store().integer(launchCount), 0);
    EXPECT_TRUE(opened().empty());
}

TEST_F(VobrelAppTest, LinksOpenTheSettingsThePageOrTheAlert) {
    VobrelApp app(sessions.surfaces());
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

TEST_F(VobrelAppTest, GoingInactiveAsksEveryHostToReload) {
    VobrelApp app(sessions.surfaces());
    const platform::WidgetCenter host(platform::groupContainerPath());
    const std::uint64_t before = host.reloadGeneration();
    app.sceneBecameInactive();
    app.sceneBecameInactive();
    // Asked for on the press thread, after the keys typed before.
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.reloadGeneration() == before + 2; }, 5000))
        << host.reloadGeneration();
}

TEST_F(VobrelAppTest, TheHelpButtonOpensTheFirstPageWithoutAnimation) {
    VobrelApp app(sessions.surfaces());
    app.selector()->setSelectedIndex(2);
    app.selector()->setWithAnimation(true);
    app.showHelp();
    EXPECT_TRUE(app.showingInstructions());
    EXPECT_EQ(app.selector()->selectedIndex(), 0);
    EXPECT_FALSE(app.selector()->withAnimation());
}

}  // namespace
}  // namespace zentaro::app
