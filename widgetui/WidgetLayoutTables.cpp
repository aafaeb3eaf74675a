// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/WidgetLayoutTables.h"

#include <array>
#include <utility>

namespace zentaro::widgetui {
namespace {

// Keeps the mode names and the measures that depend on the host's state. Both name lookups walk
// this one table, so a name and its mode always lead back to each other; a new mode needs a row
// here and a larger array size.
constexpr std::array<std::pair<RenderingMode, std::string_view>, 3> renderingModeNames{{
    {RenderingMode::fullColor, "fullColor"},
    {RenderingMode::accented, "accented"},
    {RenderingMode::vibrant, "vibrant"},
}};

}  // namespace

std::string_view renderingModeName(RenderingMode mode) {
    for (const auto& [known, name] : renderingModeNames) {
        if (known == mode) return name;
    }
    // A mode without a row gives an empty view.
    return {};
}

std::optional<RenderingMode> renderingModeNamed(std::string_view name) {
    for (const auto& [mode, known] : renderingModeNames) {
        // The match is exact, so "fullcolor" finds nothing.
        if (known == name) return mode;
    }
    return std::nullopt;
}

SmallLayout smallLayout(bool showWidgetBackground, RenderingMode renderingMode) {
    const bool fullColor = renderingMode == RenderingMode::fullColor;
    // Values follow the member order of SmallLayout. With the background shown, the mode decides
    // only the gradient; without it, the tinted modes also get their own measures, such as spacing
    // 6 instead of 4.5.
    if (showWidgetBackground) return {3.5, 12, 5, fullColor, -5, -7};
    if (fullColor) return {4.5, 10, 5, true, 10, 10};
    return {6, 13, 5, false, 0, -2};
}

bool largeEqualsShowsGradient(RenderingMode renderingMode) { return renderingMode == RenderingMode::fullColor; }

}  // namespace zentaro::widgetui
