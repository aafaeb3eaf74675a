// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace zentaro::widgetui {

// A tablet when the screen's shorter side reaches 600 logical pixels, the rule the app follows; `idiom`
// ("phone", "tablet") overrides it.
inline constexpr double tabletShorterSide = 600;
bool isTabletForm(double width, double height, std::string_view idiom);

}  // namespace zentaro::widgetui
