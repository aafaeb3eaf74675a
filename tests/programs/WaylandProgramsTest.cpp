// SPDX-License-Identifier: GPL-3.0-or-later
// The app and the widget host shown natively by a Wayland compositor with no screen and no input seat
// (run by tests/support/run-in-weston, which sets WAYLAND_DISPLAY).
#include "tests/support/ControlledProcess.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

using zentaro::testing::ControlledProcess;

// Long enough for a crash at the first frames or a position stored after a move to happen.
constexpr int survivalMilliseconds = 3000;

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

class WaylandPrograms : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("WAYLAND_DISPLAY");
        if (display == nullptr || *display == '\0') GTEST_SKIP() << "no Wayland compositor (WAYLAND_DISPLAY)";
    }
    // The compositor's runtime folder and socket come from this process's environment.
    std::map<std::string, std::string> environment(const std::string& platform) const {
        return {{"ZENTARO_GROUP_DIR", folder_.path().string()},
                {"XDG_CONFIG_HOME", (folder_ / "config").string()},
                {"QT_QPA_PLATFORM", platform},
                {"QT_QUICK_BACKEND", "software"},
                {"LC_ALL", "en_US.UTF-8"},
                {"LANGUAGE", ""}};
    }

    zentaro::testing::TemporaryFolder folder_;
};

// The first start, as on a fresh profile: the window is made with its expression line, draws and stays.
// (With no seat it is never active, so nothing can be typed into it.)
TEST_F(WaylandPrograms, TheAppStartsAndStays) {
    ControlledProcess app(environment("wayland"), VOBREL_PATH, {});
    ASSERT_TRUE(app.started());
    EXPECT_EQ(app.ask("display"), "0\t0");
    EXPECT_FALSE(app.endsWithin(survivalMilliseconds)) << "the app ended";
    const std::filesystem::path picture = folder_ / "app.png";
    ASSERT_EQ(app.ask("grab " + picture.string()), "ok");
    EXPECT_GT(std::filesystem::file_size(picture), 0U);
    EXPECT_EQ(app.stop(), 0);
}

// Without a notification area the panel is a window of its own; it starts, shows the calculation and stays.
TEST_F(WaylandPrograms, TheTodayPanelStartsAndStays) {
    ControlledProcess panel(environment("wayland"), VOBREL_TODAY_PATH, {});
    ASSERT_TRUE(panel.started());
    EXPECT_EQ(panel.ask("shown"), "shown");
    EXPECT_FALSE(panel.endsWithin(survivalMilliseconds)) << "the panel ended";
    EXPECT_EQ(panel.ask("shown"), "shown");
    EXPECT_EQ(panel.stop(), 0);
}

// The compositor places the windows, so the places the user chose stay as they were stored.
TEST_F(WaylandPrograms, TheWidgetHostShowsItsWidgetsAndKeepsTheirStoredPlaces) {
    const auto placed = zentaro::testing::runProcess(VOBREL_WIDGETS_PATH, {"place", "large", "--idiom", "tablet"},
                                                     environment("offscreen"));
    ASSERT_EQ(placed.exitCode, 0) << placed.err;
    const std::filesystem::path positions = folder_ / "widgethost" / "positions";
    std::filesystem::create_directories(positions.parent_path());
    const std::string stored = "large 1\tDP-1\t300\t200\n";
    { std::ofstream(positions) << stored; }

    ControlledProcess host(environment("wayland"), VOBREL_WIDGETS_PATH, {});
    ASSERT_TRUE(host.started());
    EXPECT_EQ(host.ask("windows"), "large");
    EXPECT_EQ(host.ask("move 0 500 400"), "ok");
    EXPECT_FALSE(host.endsWithin(survivalMilliseconds)) << "the widget host ended";
    EXPECT_EQ(host.ask("entry 0"), "0\t0");
    const std::filesystem::path picture = folder_ / "widget.png";
    ASSERT_EQ(host.ask("grab 0 " + picture.string()), "ok");
    EXPECT_GT(std::filesystem::file_size(picture), 0U);
    EXPECT_EQ(host.stop(), 0);
    EXPECT_EQ(contentOf(positions), stored);
}

}  // namespace
