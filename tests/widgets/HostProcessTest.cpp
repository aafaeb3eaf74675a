// SPDX-License-Identifier: GPL-3.0-or-later
// The widget host and the command line as a user runs them: separate processes over one shared folder.
#include "tests/support/ControlledProcess.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TemporaryFolder.h"

#include <QStringList>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace {

using zentaro::testing::ControlledProcess;
using zentaro::testing::ProcessResult;
using zentaro::testing::runProcess;

class HostProcessTest : public ::testing::Test {
protected:
    std::map<std::string, std::string> environment(std::map<std::string, std::string> extra = {}) const {
        std::map<std::string, std::string> variables{
            {"ZENTARO_GROUP_DIR", folder_.path().string()},
            {"XDG_RUNTIME_DIR", folder_.path().string()},
            {"XDG_CONFIG_HOME", (folder_ / "config").string()},
            {"QT_QPA_PLATFORM", "offscreen"},
            {"QT_QUICK_BACKEND", "software"},
            {"LC_ALL", locale_},
            {"LANGUAGE", ""},  // the locale's language, not one the developer's session prefers
        };
        extra.merge(variables);
        return extra;
    }
    ProcessResult widgets(const std::vector<std::string>& arguments, std::map<std::string, std::string> extra = {}) {
        return runProcess(VOBREL_WIDGETS_PATH, arguments, environment(std::move(extra)));
    }
    ProcessResult zentaro(const std::vector<std::string>& arguments) {
        return runProcess(ZENTARO_PATH, arguments, environment());
    }

    // The host and the app with their test controls on standard input.
    void startHost(const QStringList& arguments = {}) {
        host_ = std::make_unique<ControlledProcess>(environment(), VOBREL_WIDGETS_PATH, arguments);
        ASSERT_TRUE(host_->started());
    }
    void startApp() {
        // Past its first launches, so that no instruction sheet or review prompt opens over the calculator
        // and takes the typing while the test runs.
        ASSERT_EQ(zentaro({"set", "launchCount", "5"}).exitCode, 0);
        app_ = std::make_unique<ControlledProcess>(environment(), VOBREL_PATH,
                                                   QStringList{QStringLiteral("--idiom"), QStringLiteral("phone")});
        ASSERT_TRUE(app_->started());
    }
    std::string ask(const std::string& command) { return host_->ask(command); }
    std::string askUntil(const std::string& command, const std::string& expected) {
        return host_->askUntil(command, expected);
    }
    void TearDown() override {
        app_.reset();
        host_.reset();
    }

    zentaro::testing::TemporaryFolder folder_;
    std::string locale_ = "en_US.UTF-8";
    std::unique_ptr<ControlledProcess> host_;
    std::unique_ptr<ControlledProcess> app_;
};

TEST_F(HostProcessTest, AKeyPressedInAWidgetChangesTheSharedCalculation) {
    const ProcessResult placed = widgets({"place", "small", "--idiom", "phone"});
    ASSERT_EQ(placed.exitCode, 0) << placed.err;
    EXPECT_EQ(placed.out, "preview: 0 = 0\nplaced small\n");
    EXPECT_EQ(zentaro({"get", "isWidgetLoaded"}).out, "true\n");
    EXPECT_EQ(widgets({"list"}).out, "small\n");

    startHost();
    ASSERT_EQ(ask("windows"), "small");
    EXPECT_EQ(ask("entry 0"), "0\t0");
    for (const char* key : {"7", "+", "8"}) ASSERT_EQ(ask(std::string("press 0 ") + key), "ok");
    EXPECT_EQ(askUntil("entry 0", "7+8\t15"), "7+8\t15");
    // The host's own drawing of the new entry, for people to look at.
    const std::filesystem::path picture = std::filesystem::path(ZENTARO_SCREENSHOT_DIR) / "host-small.png";
    std::filesystem::create_directories(picture.parent_path());
    EXPECT_EQ(ask("grab 0 " + picture.string()), "ok");
    EXPECT_TRUE(std::filesystem::exists(picture));

    const ProcessResult state = zentaro({"state"});
    EXPECT_EQ(state.out, "equation=7+8\nresult=15\ncalculatedEquation=7+8\n");
}

// Widgets of one kind are told apart: `list` numbers them and `remove` takes the number.
TEST_F(HostProcessTest, WidgetsOfOneKindAreNumberedAndRemovedByNumber) {
    for (const char* kind : {"large", "small", "large"}) {
        ASSERT_EQ(widgets({"place", kind, "--idiom", "phone"}).exitCode, 0) << kind;
    }
    EXPECT_EQ(widgets({"list"}).out, "large 1\nsmall\nlarge 2\n");
    const ProcessResult removed = widgets({"remove", "large", "1"});
    EXPECT_EQ(removed.exitCode, 0) << removed.err;
    EXPECT_EQ(removed.out, "removed large 1\n");
    EXPECT_EQ(widgets({"list"}).out, "small\nlarge\n");
    const ProcessResult missing = widgets({"remove", "large", "2"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "vobrel-widgets: no large 2 is placed\n");
    EXPECT_EQ(widgets({"list"}).out, "small\nlarge\n");
}

// Every surface shows the one stored calculation: a key pressed by another program shows in the running
// host's widgets and display controls without any reload request.
TEST_F(HostProcessTest, AKeyTypedElsewhereShowsAtOnce) {
    ASSERT_EQ(widgets({"place", "large", "--idiom", "phone"}).exitCode, 0);
    ASSERT_EQ(widgets({"place", "controls", "--idiom", "phone"}).exitCode, 0);
    startHost();
    ASSERT_EQ(ask("windows"), "large controls");
    ASSERT_EQ(ask("press 1 Four"), "ok");
    EXPECT_EQ(askUntil("entry 0", "4\t4"), "4\t4");

    const ProcessResult pressed = zentaro({"press", "×", "2"});
    ASSERT_EQ(pressed.exitCode, 0) << pressed.err;
    EXPECT_EQ(askUntil("entry 0", "4×2\t8"), "4×2\t8");
    EXPECT_EQ(askUntil("label 1 Result", "8"), "8");

    ASSERT_EQ(zentaro({"press", "AC", "4", "2"}).exitCode, 0);
    EXPECT_EQ(askUntil("entry 0", "42\t42"), "42\t42");
    // A key pressed on the widget now acts on what it shows.
    ASSERT_EQ(ask("press 0 +"), "ok");
    ASSERT_EQ(ask("press 0 1"), "ok");
    EXPECT_EQ(askUntil("entry 0", "42+1\t43"), "42+1\t43");
    EXPECT_EQ(zentaro({"state"}).out, "equation=42+1\nresult=43\ncalculatedEquation=42+1\n");

    // The reload request the app makes when it goes to the background still redraws them.
    ASSERT_EQ(widgets({"reload"}).exitCode, 0);
    EXPECT_EQ(askUntil("entry 0", "42+1\t43"), "42+1\t43");
}

TEST_F(HostProcessTest, AKeyTypedInTheAppShowsInTheWidgetsAtOnce) {
    ASSERT_EQ(widgets({"place", "small", "--idiom", "phone"}).exitCode, 0);
    startHost();
    ASSERT_EQ(ask("windows"), "small");
    EXPECT_EQ(ask("entry 0"), "0\t0");

    startApp();
    ASSERT_EQ(app_->ask("type 9*6"), "ok");
    EXPECT_EQ(app_->askUntil("display", "9×6\t54"), "9×6\t54");
    // While the app is in front, too.
    EXPECT_EQ(askUntil("entry 0", "9×6\t54"), "9×6\t54");
    ASSERT_EQ(app_->ask("type +1"), "ok");
    EXPECT_EQ(askUntil("entry 0", "9×6+1\t55"), "9×6+1\t55");
}

TEST_F(HostProcessTest, PlacementsChangedByTheCommandLineReachTheRunningHost) {
    startHost();
    EXPECT_EQ(ask("windows"), "");
    ASSERT_EQ(widgets({"place", "small", "--idiom", "phone"}).exitCode, 0);
    EXPECT_EQ(askUntil("windows", "small"), "small");
    ASSERT_EQ(widgets({"remove", "small"}).exitCode, 0);
    EXPECT_EQ(askUntil("windows", ""), "");
    EXPECT_EQ(widgets({"list"}).out, "");
}

// A widget lives on the desktop layer, opens where it was left, is removed from its own menu, and the host
// starts at login exactly while something is placed.
TEST_F(HostProcessTest, AMovedWidgetOpensWhereItWasLeftAndStartsAtLoginWhilePlaced) {
    const std::filesystem::path autostart = folder_ / "config" / "autostart" / "vobrel-widgets.desktop";
    ASSERT_EQ(widgets({"place", "large", "--idiom", "phone"}).exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(autostart));
    EXPECT_EQ(widgets({"autostart", "status"}).out, "on (while widgets are placed)\n");

    startHost();
    ASSERT_EQ(ask("windows"), "large");
    EXPECT_EQ(ask("flags 0"), "frameless tool below nofocus");
    EXPECT_EQ(ask("position 0"), "24,24");
    ASSERT_EQ(ask("move 0 300 200"), "ok");
    // The host stores the place once the window has settled there; the command line reads it from the store.
    // The offscreen screen has no name; a named one follows the position ("300,200 on HDMI-1").
    EXPECT_EQ(askUntil("stored-position 0", "300,200"), "300,200");
    EXPECT_EQ(widgets({"list"}).out, "large\t300,200\n");

    host_.reset();
    startHost();
    EXPECT_EQ(ask("position 0"), "300,200");

    // Chosen in its menu, the drawing holds for the next start too.
    ASSERT_EQ(ask("menu 0 Vibrant"), "ok");
    EXPECT_EQ(ask("rendering 0"), "vibrant");
    host_.reset();
    startHost();
    EXPECT_EQ(ask("rendering 0"), "vibrant");

    ASSERT_EQ(ask("menu 0 Remove Widget"), "ok");
    EXPECT_EQ(askUntil("windows", ""), "");
    EXPECT_EQ(widgets({"list"}).out, "");
    EXPECT_FALSE(std::filesystem::exists(autostart));
}

TEST_F(HostProcessTest, AWidgetLeftOffEveryScreenComesBackOntoOne) {
    ASSERT_EQ(widgets({"place", "large", "--idiom", "phone"}).exitCode, 0);
    std::filesystem::create_directories(folder_ / "widgethost");
    std::ofstream(folder_ / "widgethost" / "positions") << "large 1\tHDMI-2\t5000\t-900\n";
    startHost();
    // The offscreen screen is 800 by 600: the large widget (364 by 382) in its top right corner.
    EXPECT_EQ(ask("position 0"), "436,0");
}

// Stored at the int limit, a position used to overflow the fit and the widget stayed off every screen.
TEST_F(HostProcessTest, AWidgetStoredAtTheIntLimitComesBackOntoTheScreen) {
    ASSERT_EQ(widgets({"place", "large", "--idiom", "phone"}).exitCode, 0);
    std::filesystem::create_directories(folder_ / "widgethost");
    std::ofstream(folder_ / "widgethost" / "positions") << "large 1\tHDMI-2\t2147483647\t2147483647\n";
    startHost();
    // The offscreen screen is 800 by 800: the large widget (364 by 382) in its bottom right corner.
    EXPECT_EQ(ask("position 0"), "436,418");
}

// State files that are no files: FIFOs used to hang the host at start and the reload request, a link to
// /dev/zero to be read until memory ran out. Each is refused at once and the host shows its widgets.
TEST_F(HostProcessTest, StateFilesThatAreNoFilesNeitherHangNorFillMemory) {
    ASSERT_EQ(widgets({"place", "large", "--idiom", "phone"}).exitCode, 0);
    std::filesystem::create_directories(folder_ / "widgethost");
    for (const std::filesystem::path& fifo :
         {folder_ / "widgetcenter" / "reloads", folder_ / "widgethost" / "positions",
          folder_ / "widgethost" / "rendering"}) {
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << fifo;
    }
    const std::filesystem::path autostart = folder_ / "config" / "autostart" / "vobrel-widgets.desktop";
    std::filesystem::remove(autostart);
    std::filesystem::create_symlink("/dev/zero", autostart);

    const ProcessResult status = widgets({"autostart", "status"});
    EXPECT_EQ(status.out, "off (until a widget is placed)\n");
    EXPECT_NE(status.err.find(autostart.string() + ": it is a symbolic link"), std::string::npos) << status.err;
    const ProcessResult reload = widgets({"reload"});
    EXPECT_EQ(reload.exitCode, 1);
    EXPECT_NE(reload.err.find("it is a FIFO"), std::string::npos) << reload.err;

    startHost();
    EXPECT_EQ(ask("windows"), "large");
    EXPECT_EQ(ask("position 0"), "24,24");
    EXPECT_EQ(ask("rendering 0"), "fullColor");
}

// A host started with nothing placed offers what the device can place; a Place button shows the widget at
// once and turns on starting at login, and the offer stays open for more.
TEST_F(HostProcessTest, NothingPlacedOpensTheOfferWhosePlaceButtonsShowWidgetsAtOnce) {
    const std::filesystem::path autostart = folder_ / "config" / "autostart" / "vobrel-widgets.desktop";
    startHost({QStringLiteral("--idiom"), QStringLiteral("tablet")});
    // A desktop screen gets the tablet's choice: the large widget and the controls panel, no small one.
    ASSERT_EQ(ask("add-widgets"), "shown large controls");
    EXPECT_EQ(ask("windows"), "");
    EXPECT_FALSE(std::filesystem::exists(autostart));

    EXPECT_EQ(ask("add-widgets place large"), "Placed on your desktop.");
    EXPECT_EQ(askUntil("windows", "large"), "large");
    EXPECT_EQ(widgets({"list"}).out.substr(0, 5), "large");
    EXPECT_TRUE(std::filesystem::exists(autostart));
    EXPECT_EQ(ask("add-widgets place controls"), "Placed on your desktop.");
    EXPECT_EQ(askUntil("windows", "large controls"), "large controls");

    // Closed once something is placed, the host goes on showing it.
    EXPECT_EQ(ask("add-widgets close"), "ok");
    EXPECT_EQ(ask("add-widgets"), "hidden");
    EXPECT_EQ(ask("windows"), "large controls");
}

TEST_F(HostProcessTest, TheOfferClosedWithNothingPlacedEndsTheHost) {
    startHost({QStringLiteral("--idiom"), QStringLiteral("phone")});
    ASSERT_EQ(ask("add-widgets"), "shown large small controls");
    EXPECT_EQ(ask("add-widgets close"), "ok");
    EXPECT_TRUE(host_->endsWithin(10000));
    EXPECT_EQ(host_->stop(), 0);
    EXPECT_EQ(widgets({"list"}).out, "");
}

TEST_F(HostProcessTest, TheUsersChoiceOfStartingAtLoginStays) {
    const std::filesystem::path autostart = folder_ / "config" / "autostart" / "vobrel-widgets.desktop";
    ASSERT_EQ(widgets({"autostart", "off"}).out, "starting at login: off\n");
    ASSERT_EQ(widgets({"place", "small", "--idiom", "phone"}).exitCode, 0);
    EXPECT_EQ(widgets({"autostart", "status"}).out, "off (chosen)\n");
    ASSERT_EQ(widgets({"autostart", "on"}).exitCode, 0);
    ASSERT_EQ(widgets({"remove", "small"}).exitCode, 0);
    EXPECT_EQ(widgets({"autostart", "status"}).out, "on (chosen)\n");
    EXPECT_TRUE(std::filesystem::exists(autostart));
}

TEST_F(HostProcessTest, TheDecimalKeySendsTheSeparatorOfTheLocale) {
    locale_ = "de_DE.UTF-8";
    ASSERT_EQ(widgets({"place", "large", "--idiom", "tablet"}).exitCode, 0);
    startHost();
    for (const char* key : {"1", ",", "5", "+", "1"}) ASSERT_EQ(ask(std::string("press 0 ") + key), "ok");
    EXPECT_EQ(ask("press 0 ."), "error: no key .");
    EXPECT_EQ(askUntil("entry 0", "1,5+1\t2,5"), "1,5+1\t2,5");
    EXPECT_EQ(zentaro({"state"}).out, "equation=1,5+1\nresult=2,5\ncalculatedEquation=1,5+1\n");
}

struct RefusalRow {
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment;
    int exitCode;
    std::string err;
};

// Names the row by its arguments, so that the test's name is readable and the same in every run.
void PrintTo(const RefusalRow& row, std::ostream* out) {
    for (const std::string& argument : row.arguments) *out << '[' << argument << ']';
}

class HostRefusals : public HostProcessTest, public ::testing::WithParamInterface<RefusalRow> {};

TEST_P(HostRefusals, SayWhyAndPlaceNothing) {
    const RefusalRow& row = GetParam();
    const ProcessResult result = widgets(row.arguments, row.environment);
    EXPECT_EQ(result.exitCode, row.exitCode);
    EXPECT_EQ(result.err.substr(0, result.err.find('\n') + 1), row.err);
    EXPECT_EQ(widgets({"list"}).out, "");
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, HostRefusals,
    ::testing::Values(
        RefusalRow{{"place", "small", "--idiom", "tablet"},
                   {},
                   1,
                   "vobrel-widgets: cannot place small: a tablet offers only the large widget\n"},
        RefusalRow{
            {"place", "controls", "--idiom", "phone"},
            {{"VOBREL_SYSTEM_VERSION", "17"}},
            1,
            "vobrel-widgets: cannot place controls: the controls need system version 18 or later (this is 17)\n"},
        RefusalRow{{"remove", "large"}, {}, 1, "vobrel-widgets: no large is placed\n"},
        RefusalRow{{"place", "huge"}, {}, 2, "vobrel-widgets: place takes small, large or controls, not huge\n"},
        RefusalRow{{"--idiom", "watch"}, {}, 2, "vobrel-widgets: --idiom takes phone or tablet\n"}));

}  // namespace
