// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/vobrel-widgets/DesktopLayer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zentaro::widgethost {
namespace {

// Runs the choice of Qt platform against small made-up environments. The choice is "xcb" when the
// session is Wayland, by either of its two variables, and DISPLAY shows that an X server can be
// reached. In the other rows nothing is chosen, including those where QT_QPA_PLATFORM is already
// set.
TEST(DesktopWidgetPlatform, RunsThroughXWaylandOnAWaylandSessionThatHasIt) {
    struct Row {
        std::map<std::string, std::string> environment;
        std::optional<std::string> platform;
    };
    const Row rows[] = {
        {{{"DISPLAY", ":0"}}, std::nullopt},                             // X11
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, "xcb"},  // with XWayland
        {{{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}}, "xcb"},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, std::nullopt},  // no XWayland
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}}, std::nullopt},
        {{{"QT_QPA_PLATFORM", "offscreen"}, {"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ":0"}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Row& row : rows) {
        // Stands in for the process environment, so no row depends on the session running the
        // test. An unset variable reads as an empty string.
        const auto environment = [&](const char* name) {
            const auto found = row.environment.find(name);
            return found == row.environment.end() ? std::string() : found->second;
        };
        EXPECT_EQ(desktopWidgetPlatform(environment), row.platform) << ::testing::PrintToString(row.environment);
    }
}

}  // namespace
}  // namespace zentaro::widgethost
