// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/WidgetLayoutTables.h"

namespace zentaro::widgetui {

SmallLayout smallLayout(bool showWidgetBackground, RenderingMode renderingMode) {
    const bool fullColor = renderingMode == RenderingMode::fullColor;
    if (showWidgetBackground) return {3.5, 12, 5, fullColor, -5, -7};
    if (fullColor) return {4.5, 10, 5, true, 10, 10};
    return {6, 13, 5, false, 0, -2};
}

bool largeEqualsShowsGradient(RenderingMode renderingMode) { return renderingMode == RenderingMode::fullColor; }

}  // namespace zentaro::widgetui
