// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zentaro::app {

// The sizes CalculatorView lays its display and keypad out with, in logical pixels.
struct KeySizes {
    double displaySpacing;
    double buttonHeight;
    double buttonCornerRadius;
    double buttonFontSize;
    double resultFontSize;

    friend bool operator==(const KeySizes&, const KeySizes&) = default;
};

// Phones: chosen by the height the calculator is drawn in (the window's height here).
KeySizes phoneKeySizes(double screenHeight);

enum class TabletLayout { portrait, landscapeSideBySide };

// The narrowest history the side-by-side layout puts beside the calculator.
inline constexpr double minimumSideHistoryWidth = 160;

// Side by side when the area is wider than tall and, beside a calculator as wide as the area is high less
// 40, the history keeps at least minimumSideHistoryWidth; portrait otherwise. A window that shares the screen
// (every window on a desktop) follows the same rule.
TabletLayout tabletLayout(double areaWidth, double areaHeight);

// Tablets: key height from the layout and the height available to it; never below zero.
KeySizes tabletKeySizes(TabletLayout layout, double availableHeight, double screenHeight, bool sharesScreen,
                        bool screenIsWiderThanTall);

// Tablet when the shorter side (of the screen for the device, of the window for the layout form) is at
// least this many logical pixels.
inline constexpr double tabletShorterSide = 600;

}  // namespace zentaro::app
