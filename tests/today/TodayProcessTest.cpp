// SPDX-License-Identifier: GPL-3.0-or-later
// The Today panel, the command line and the widget host as a user runs them: separate processes over one
// shared folder.
#include "core/SqliteDatabase.h"
#include "platform/WidgetCenter.h"
#include "tests/support/ControlledProcess.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TemporaryFolder.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using zentaro::testing::ProcessResult;
using zentaro::testing::runProcess;

using zentaro::testing::ControlledProcess;

class TodayProcessTest : public ::testing::Test {
protected:
    std::map<std::string, std::string> environment() const {
        return {
            {"ZENTARO_GROUP_DIR", folder_.path().string()},
            {"XDG_RUNTIME_DIR", folder_.path().string()},
            {"XDG_CONFIG_HOME", (folder_ / "config").string()},
            {"QT_QPA_PLATFORM", "offscreen"},
            {"QT_QUICK_BACKEND", "software"},
            {"LC_ALL", locale_},
            {"LANGUAGE", ""},  // the locale's language, not one the developer's session prefers
            // The desktop's own portal must not choose the appearance; tests that want one start their own.
            {"DBUS_SESSION_BUS_ADDRESS",
             busAddress_.empty() ? "unix:path=" + (folder_ / "no-bus").string() : busAddress_},
        };
    }
    ProcessResult zentaro(const std::vector<std::string>& arguments) {
        return runProcess(ZENTARO_PATH, arguments, environment());
    }
    ProcessResult today(const std::vector<std::string>& arguments) {
        return runProcess(VOBREL_TODAY_PATH, arguments, environment());
    }
    std::unique_ptr<ControlledProcess> startPanel(const QStringList& arguments = {}) {
        auto panel = std::make_unique<ControlledProcess>(environment(), VOBREL_TODAY_PATH, arguments);
        EXPECT_TRUE(panel->started());
        return panel;
    }
    std::uint64_t reloadGeneration() const {
        return zentaro::platform::WidgetCenter(folder_.path()).reloadGeneration();
    }

    zentaro::testing::TemporaryFolder folder_;
    std::string busAddress_;
    std::string locale_ = "en_US.UTF-8";
};

TEST_F(TodayProcessTest, KeysPressedInThePanelChangeTheSharedCalculation) {
    auto panel = startPanel({QStringLiteral("--expanded")});
    EXPECT_EQ(panel->ask("display"), "0");
    for (const char* key : {"AC", "1", "2", "+", "3"}) ASSERT_EQ(panel->ask(std::string("press ") + key), "ok");
    // The panel shows and stores the expression as every surface does after these keys, without the
    // leading zero of the cleared calculation.
    EXPECT_EQ(panel->askUntil("display", "12 + 3"), "12 + 3");
    // It draws no result, so nothing has been evaluated: the stored result is the old one.
    EXPECT_EQ(zentaro({"state"}).out, "equation=12+3\nresult=0\ncalculatedEquation=0\n");

    // A key typed elsewhere reaches the panel through the store.
    ASSERT_EQ(zentaro({"press", "×", "2"}).exitCode, 0);
    EXPECT_EQ(panel->askUntil("display", "12 + 3 × 2"), "12 + 3 × 2");
}

TEST_F(TodayProcessTest, EqualsInThePanelRecordsHistoryThatTheAppLists) {
    auto panel = startPanel({QStringLiteral("--expanded")});
    for (const char* key : {"AC", "1", "2", "+", "3", "="}) ASSERT_EQ(panel->ask(std::string("press ") + key), "ok");
    EXPECT_EQ(panel->askUntil("display", "15"), "15");
    // "=" calculated the expression first, then moved the result into it.
    EXPECT_EQ(zentaro({"state"}).out, "equation=15\nresult=15\ncalculatedEquation=12+3\n");
    const ProcessResult history = zentaro({"history"});
    ASSERT_EQ(history.exitCode, 0) << history.err;
    const std::string line = history.out;
    ASSERT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    EXPECT_NE(line.find("\t12+3\t15\n"), std::string::npos) << line;

    // Division by zero: the top line says so, and nothing more is recorded.
    for (const char* key : {"÷", "0", "="}) ASSERT_EQ(panel->ask(std::string("press ") + key), "ok");
    EXPECT_EQ(panel->askUntil("display", "15 ÷ 0\tError"), "15 ÷ 0\tError");
    EXPECT_EQ(zentaro({"history"}).out, history.out);
}

// A store that takes no write (read-only, a full disk): the panel's keys say so in a notice, and the panel
// keeps showing what the store holds.
TEST_F(TodayProcessTest, AKeyTheStoreDoesNotTakeIsShownAsNotSaved) {
    ASSERT_EQ(zentaro({"press", "AC", "3", "8", "5"}).exitCode, 0);
    auto panel = startPanel({QStringLiteral("--expanded")});
    EXPECT_EQ(panel->askUntil("display", "385"), "385");
    EXPECT_EQ(panel->ask("notice"), "");
    {
        zentaro::core::SqliteDatabase saboteur(folder_ / "defaults.sqlite",
                                               zentaro::core::SqliteDatabase::Durability::normal);
        saboteur.execute(
            "CREATE TRIGGER no_room BEFORE UPDATE ON defaults BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }
    ASSERT_EQ(panel->ask("press 1"), "ok");
    EXPECT_EQ(panel->askUntil("notice", "The key was not saved."), "The key was not saved.");
    EXPECT_EQ(panel->ask("display"), "385");
    EXPECT_EQ(zentaro({"state"}).out, "equation=385\nresult=385\ncalculatedEquation=385\n");

    // The command line says the same and exits with 1.
    const ProcessResult refused = zentaro({"press", "2"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("disk full"), std::string::npos) << refused.err;
}

TEST_F(TodayProcessTest, TheDecimalKeySendsTheSeparatorOfTheLocale) {
    locale_ = "de_DE.UTF-8";
    auto panel = startPanel({QStringLiteral("--expanded")});
    EXPECT_EQ(panel->ask("press ."), "error: no key .");
    for (const char* key : {"+", "1", ",", "5", "="}) ASSERT_EQ(panel->ask(std::string("press ") + key), "ok");
    EXPECT_EQ(panel->askUntil("display", "1,5"), "1,5");
    EXPECT_EQ(zentaro({"state"}).out, "equation=1,5\nresult=1,5\ncalculatedEquation=0+1,5\n");
}

TEST_F(TodayProcessTest, HidingThePanelAsksEveryWidgetToReloadOnce) {
    auto panel = startPanel();
    const std::uint64_t before = reloadGeneration();
    ASSERT_EQ(panel->ask("hide"), "ok");
    // The panel reports a hidden window from its event loop, a moment after answering: it waits for it.
    EXPECT_EQ(panel->askUntil("reload-generation", std::to_string(before + 1)), std::to_string(before + 1));
    ASSERT_EQ(panel->ask("hide"), "ok");
    ASSERT_EQ(panel->ask("show"), "ok");
    ASSERT_EQ(panel->ask("hide"), "ok");
    EXPECT_EQ(panel->askUntil("reload-generation", std::to_string(before + 2)), std::to_string(before + 2));
    // Hidden twice in a row counted once.
    ASSERT_EQ(panel->ask("show"), "ok");  // a round trip after the last hide
    EXPECT_EQ(reloadGeneration(), before + 2);
}

TEST_F(TodayProcessTest, ClosingOrQuittingThePanelAsksEveryWidgetToReload) {
    auto closed = startPanel();
    ASSERT_EQ(closed->ask("display"), "0");  // the panel is up
    ASSERT_EQ(closed->ask("close"), "ok");
    EXPECT_EQ(closed->stop(), 0);
    EXPECT_EQ(reloadGeneration(), 1u);

    // Ending its test control quits the panel while it is shown.
    auto quit = startPanel();
    ASSERT_EQ(quit->ask("display"), "0");
    EXPECT_EQ(quit->stop(), 0);
    EXPECT_EQ(reloadGeneration(), 2u);
}

TEST_F(TodayProcessTest, ARunningWidgetShowsWhatIsTypedInThePanelAtOnce) {
    const ProcessResult placed = runProcess(VOBREL_WIDGETS_PATH, {"place", "large", "--idiom", "phone"}, environment());
    ASSERT_EQ(placed.exitCode, 0) << placed.err;
    ControlledProcess widgets(environment(), VOBREL_WIDGETS_PATH, {});
    ASSERT_TRUE(widgets.started());
    ASSERT_EQ(widgets.ask("entry 0"), "0\t0");

    auto panel = startPanel({QStringLiteral("--expanded")});
    for (const char* key : {"AC", "4", "×", "2"}) ASSERT_EQ(panel->ask(std::string("press ") + key), "ok");
    EXPECT_EQ(widgets.askUntil("entry 0", "4×2\t8"), "4×2\t8");
    // And a key pressed on the widget shows in the panel.
    ASSERT_EQ(widgets.ask("press 0 1"), "ok");
    EXPECT_EQ(panel->askUntil("display", "4 × 21"), "4 × 21");
}

TEST_F(TodayProcessTest, CompactAndExpandedSizes) {
    auto panel = startPanel();
    EXPECT_EQ(panel->ask("mode"), "compact 360x150 10,40,340x330");
    ASSERT_EQ(panel->ask("expand"), "ok");
    EXPECT_EQ(panel->ask("mode"), "expanded 360x385 10,40,340x330");
    EXPECT_EQ(panel->ask("expand"), "error: already expand");
    ASSERT_EQ(panel->ask("compact"), "ok");
    EXPECT_EQ(panel->ask("mode"), "compact 360x150 10,40,340x330");
}

TEST_F(TodayProcessTest, TheAppearanceCanBeChosenAndPictured) {
    const std::filesystem::path pictures(ZENTARO_SCREENSHOT_DIR);
    std::filesystem::create_directories(pictures);
    ASSERT_EQ(zentaro({"press", "AC", "1", "2", "+", "3"}).exitCode, 0);
    for (const std::string appearance : {"light", "dark"}) {
        auto panel = startPanel(
            {QStringLiteral("--appearance"), QString::fromStdString(appearance), QStringLiteral("--expanded")});
        EXPECT_EQ(panel->ask("appearance"), appearance);
        EXPECT_EQ(panel->askUntil("display", "12 + 3"), "12 + 3");
        const std::filesystem::path picture = pictures / ("panel-" + appearance + ".png");
        EXPECT_EQ(panel->ask("grab " + picture.string()), "ok");
        EXPECT_TRUE(std::filesystem::exists(picture));
        EXPECT_EQ(panel->stop(), 0);
    }
}

TEST_F(TodayProcessTest, ASecondStartBringsTheRunningPanelForward) {
    auto panel = startPanel();
    const std::uint64_t start = reloadGeneration();
    ASSERT_EQ(panel->ask("hide"), "ok");
    ASSERT_EQ(panel->askUntil("reload-generation", std::to_string(start + 1)), std::to_string(start + 1));
    const ProcessResult second = today({});
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.err, "vobrel-today: the Today panel is already running; it was brought to the front\n");
    // Shown again: hiding it now is a new disappearance.
    const std::uint64_t before = reloadGeneration();
    ASSERT_EQ(panel->ask("hide"), "ok");
    // The panel reports a hidden window from its event loop, a moment after answering: it waits for it.
    EXPECT_EQ(panel->askUntil("reload-generation", std::to_string(before + 1)), std::to_string(before + 1));
}

// The command a keyboard shortcut runs: the first hides the shown panel, the second shows it again.
TEST_F(TodayProcessTest, ToggleTwiceHidesAndShowsTheRunningPanel) {
    auto panel = startPanel();
    ASSERT_EQ(panel->askUntil("shown", "shown"), "shown");
    for (const char* expected : {"hidden", "shown", "hidden"}) {
        const ProcessResult toggle = today({"--toggle"});
        EXPECT_EQ(toggle.exitCode, 0) << toggle.err;
        EXPECT_EQ(toggle.err, "");
        EXPECT_EQ(panel->askUntil("shown", expected), expected);
    }
}

// Where no panel runs yet, the shortcut starts one, shown.
TEST_F(TodayProcessTest, ToggleStartsThePanelShownWhenNoneRuns) {
    auto panel = startPanel({QStringLiteral("--toggle")});
    EXPECT_EQ(panel->askUntil("shown", "shown"), "shown");
}

// A private session bus with a stand-in for the desktop portal on it.
class TodayPortalTest : public TodayProcessTest {
protected:
    void SetUp() override {
        if (!std::filesystem::exists("/usr/bin/dbus-daemon")) GTEST_SKIP() << "dbus-daemon is not installed";
        bus_.start(QStringLiteral("/usr/bin/dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                    // Its socket in the test's folder, which goes with the test.
                    QStringLiteral("--address=unix:dir=") + QString::fromStdString(folder_.path().string())});
        ASSERT_TRUE(bus_.waitForStarted(10000));
        const QDeadlineTimer deadline(10000);
        while (!bus_.canReadLine() && !deadline.hasExpired()) bus_.waitForReadyRead(100);
        busAddress_ = bus_.readLine().trimmed().toStdString();
        ASSERT_FALSE(busAddress_.empty());
    }
    // The portal, answering `scheme` until told otherwise.
    std::unique_ptr<ControlledProcess> startPortal(const char* scheme) {
        auto portal = std::make_unique<ControlledProcess>(environment(), TODAY_FAKE_PORTAL_PATH,
                                                          QStringList{QString::fromLatin1(scheme)});
        EXPECT_TRUE(portal->started());
        EXPECT_EQ(portal->readLine(), "ready");
        return portal;
    }
    void TearDown() override {
        bus_.kill();
        bus_.waitForFinished(5000);
    }

    QProcess bus_;
};

TEST_F(TodayPortalTest, ThePanelFollowsTheDesktopsColourScheme) {
    auto portal = startPortal("1");
    auto panel = startPanel();
    EXPECT_EQ(panel->ask("appearance"), "dark");
    // The desktop changes its mind while the panel runs.
    EXPECT_EQ(portal->ask("scheme 2"), "ok");
    EXPECT_EQ(panel->askUntil("appearance", "light"), "light");
    EXPECT_EQ(portal->ask("scheme 1"), "ok");
    EXPECT_EQ(panel->askUntil("appearance", "dark"), "dark");
    // No preference: the palette decides, which is light here.
    EXPECT_EQ(portal->ask("scheme 0"), "ok");
    EXPECT_EQ(panel->askUntil("appearance", "light"), "light");
}

TEST_F(TodayPortalTest, TheCommandLineOverridesTheDesktop) {
    auto portal = startPortal("1");
    auto panel = startPanel({QStringLiteral("--appearance"), QStringLiteral("light")});
    EXPECT_EQ(panel->ask("appearance"), "light");
    EXPECT_EQ(portal->ask("scheme 1"), "ok");
    EXPECT_EQ(panel->ask("display"), "0");  // the signal has had time to arrive
    EXPECT_EQ(panel->ask("appearance"), "light");
}

struct RefusalRow {
    std::vector<std::string> arguments;
    std::string err;
};

void PrintTo(const RefusalRow& row, std::ostream* out) {
    for (const std::string& argument : row.arguments) *out << '[' << argument << ']';
}

class TodayRefusals : public TodayProcessTest, public ::testing::WithParamInterface<RefusalRow> {};

TEST_P(TodayRefusals, SayWhyAndShowNothing) {
    const ProcessResult result = today(GetParam().arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, GetParam().err);
    EXPECT_EQ(result.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, TodayRefusals,
    ::testing::Values(RefusalRow{{"--appearance", "blue"},
                                 "vobrel-today: --appearance takes light or dark, not blue\nusage: vobrel-today "
                                 "[--appearance light|dark] [--expanded] [--background] [--graphics auto|cpu|gpu]\n"
                                 "       vobrel-today --toggle\n"},
                      RefusalRow{{"show"},
                                 "vobrel-today: unexpected argument show\nusage: vobrel-today [--appearance "
                                 "light|dark] [--expanded] [--background] [--graphics auto|cpu|gpu]\n"
                                 "       vobrel-today --toggle\n"}));

}  // namespace
