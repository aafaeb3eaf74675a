// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace zentaro::widgetui {

// How the host draws a widget: whether its container background is shown, and whether it renders in full
// colour or in one of the tinted modes (accented, vibrant).
enum class RenderingMode { fullColor, accented, vibrant };

// The names the command line, the host's stored choice and the test control give the modes: "fullColor",
// "accented", "vibrant".
std::string_view renderingModeName(RenderingMode mode);
std::optional<RenderingMode> renderingModeNamed(std::string_view name);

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

// The large widget's measures and the host's (sizes, margins) live in the QML views, where the Qt Quick
// tests measure them as drawn.

}  // namespace zentaro::widgetui
