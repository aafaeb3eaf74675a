// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/TrayPanelPlace.h"

#include <gtest/gtest.h>

namespace zentaro::widgetui {
namespace {

TEST(TrayPanelPlace, OpensNextToTheIconOrAtTheTopRight) {
    // A 1920 by 1080 screen whose top bar takes 30 pixels; the panel is 360 by 150, 12 from the edges.
    const Rect screen{0, 30, 1920, 1050};
    struct Row {
        const char* what;
        std::optional<Rect> icon;
        Point topLeft;
    };
    const Row rows[] = {
        {"icon's place unknown: top right", std::nullopt, {1548, 42}},
        {"icon in the top bar: below it, right edges aligned", Rect{1700, 4, 24, 24}, {1364, 42}},
        {"icon at the far right: kept inside", Rect{1900, 4, 24, 24}, {1548, 42}},
        {"icon at the far left: kept inside", Rect{0, 4, 24, 24}, {12, 42}},
        {"icon in a bottom panel: above it", Rect{1700, 1050, 24, 24}, {1364, 888}},
        {"icon in the middle of the upper half", Rect{900, 300, 24, 24}, {564, 336}},
    };
    for (const Row& row : rows) EXPECT_EQ(trayPanelTopLeft(row.icon, 360, 150, screen, 12), row.topLeft) << row.what;
    // A panel larger than the screen keeps its top left corner inside.
    EXPECT_EQ(trayPanelTopLeft(std::nullopt, 3000, 2000, screen, 12), (Point{12, 42}));
}

}  // namespace
}  // namespace zentaro::widgetui
