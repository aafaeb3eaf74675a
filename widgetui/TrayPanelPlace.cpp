// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/TrayPanelPlace.h"

#include <algorithm>

namespace zentaro::widgetui {

// Computes the range of allowed top left corners inside the free area, then moves the place wanted
// beside the icon into that range.
Point trayPanelTopLeft(const std::optional<Rect>& icon, int width, int height, const Rect& available, int margin) {
    const int left = available.x + margin;
    const int top = available.y + margin;
    // The maximum keeps the range valid for a panel too big for the area, as std::clamp needs low
    // not above high. With x 0, width 360, margin 8 and a panel 400 wide, -48 becomes 8, so the
    // panel starts at the left margin.
    const int right = std::max(left, available.x + available.width - margin - width);
    const int bottom = std::max(top, available.y + available.height - margin - height);
    if (!icon) return {right, top};
    const int x = std::clamp(icon->x + icon->width - width, left, right);
    const bool iconInUpperHalf = icon->y + icon->height / 2 < available.y + available.height / 2;
    const int y = iconInUpperHalf ? icon->y + icon->height + margin : icon->y - margin - height;
    return {x, std::clamp(y, top, bottom)};
}

}  // namespace zentaro::widgetui
