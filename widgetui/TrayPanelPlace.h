// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetui/ScreenFit.h"

#include <optional>

namespace zentaro::widgetui {

// Where a panel of `width` by `height` opens for a status icon at `icon` (where the notification area says
// it is, when it says): below an icon in the upper half of the screen and above one in the lower half, its
// right edge under the icon's, kept `margin` inside the free area. Without the icon's place, at the top
// right of the free area, as a notification-area panel usually sits.
Point trayPanelTopLeft(const std::optional<Rect>& icon, int width, int height, const Rect& available, int margin);

}  // namespace zentaro::widgetui
