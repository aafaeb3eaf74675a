#pragma once

namespace zentaro::widgetui {

// How the host draws a widget: whether its container background is shown, and whether it renders in full
// colour or in one of the tinted modes (accented, vibrant).
enum class RenderingMode { fullColor, accented, vibrant };

// The small widget's measures for one host state, in logical pixels (points).
struct SmallLayout {
    double spacing;
    double buttonFontSize;
    double buttonCornerRadius;
    bool equalsShowsGradient;  // the "=" key gets the system orange (gradient) instead of white at 0.1
    double padding;            // bottom, leading and trailing; negative pulls towards the edges
    double topPadding;

    friend bool operator==(const SmallLayout&, const SmallLayout&) = default;
};

SmallLayout smallLayout(bool showWidgetBackground, RenderingMode renderingMode);
// The large widget keeps its measures in every state; only the "=" key loses the gradient when tinted.
bool largeEqualsShowsGradient(RenderingMode renderingMode);

// Measures shared by both sizes and those of the large widget.
namespace measures {
inline constexpr double equationFontSize = 20;  // the styled expression line, medium weight
inline constexpr double smallButtonHeight = 70;
inline constexpr double largeStackSpacing = 10;    // between header and keypad
inline constexpr double largeHeaderSpacing = 15;   // between the two header rows and inside each row
inline constexpr double largeHeaderBottomPadding = 5;
inline constexpr double largeResultFontSize = 30;
inline constexpr double largeEquationOpacity = 0.95;
inline constexpr double largeKeySpacing = 10;
inline constexpr double largeButtonFontSize = 20;
inline constexpr double largeButtonCornerRadius = 10;
inline constexpr double largeButtonHeight = 70;
inline constexpr double largeOuterPadding = 10;  // inside the clip; the clip itself is padded by minus this
inline constexpr double largeClipRadius = 15;
inline constexpr double functionKeyOpacity = 0.1;  // the "=" key's colour when it loses the gradient
}  // namespace measures

// The host's side: how big each widget is and how far its content stays from the container's edges.
namespace hostMeasures {
inline constexpr double smallSide = 170;
inline constexpr double largeWidth = 364;
inline constexpr double largeHeight = 382;
inline constexpr double contentMargin = 16;
inline constexpr double containerCornerRadius = 22;
}  // namespace hostMeasures

}  // namespace zentaro::widgetui
