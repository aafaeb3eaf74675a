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

// Portrait when the area is at least as tall as wide, or while the app shares the screen.
TabletLayout tabletLayout(double areaWidth, double areaHeight, bool sharesScreen);

// Tablets: key height from the layout and the height available to it; never below zero.
KeySizes tabletKeySizes(TabletLayout layout, double availableHeight, double screenHeight, bool sharesScreen,
                        bool screenIsWiderThanTall);

// The form the window takes: tablet when its shorter side is at least this many logical pixels.
inline constexpr double tabletShorterSide = 600;

}  // namespace zentaro::app
