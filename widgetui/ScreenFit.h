// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetui/WidgetPositions.h"

#include <string>
#include <vector>

namespace zentaro::widgetui {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    int x = 0;
    int y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

// A screen as the desktop lays it out: its whole area and the part that panels leave free, in the desktop's
// logical pixels.
struct ScreenArea {
    std::string name;
    Rect geometry;
    Rect available;
};

// How much of a widget must stay on a screen for the user to reach it again.
constexpr int reachableMargin = 48;

// Where a widget of `size` stored at `position` opens among `screens` (the primary one first): on its own
// screen when that is still there, else at the same place on the primary one. When too little of it would
// be on any screen, it moves by the shortest way to lie wholly within the free area of the nearest screen.
Point restoredTopLeft(const ScreenPosition& position, int width, int height, const std::vector<ScreenArea>& screens);

// What is stored for a widget whose top left corner is at `topLeft`: the screen that holds the most of it
// (the nearest when none does) and the corner's place on that screen.
ScreenPosition screenPositionOf(Point topLeft, int width, int height, const std::vector<ScreenArea>& screens);

}  // namespace zentaro::widgetui
