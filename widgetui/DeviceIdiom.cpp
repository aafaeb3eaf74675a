// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/DeviceIdiom.h"

#include <algorithm>

namespace zentaro::widgetui {

// Chooses tablet or phone form: a known idiom decides before any size, and other text falls
// through to the shorter side, so 1000 by 600 is a tablet either way round.
bool isTabletForm(double width, double height, std::string_view idiom) {
    if (idiom == "tablet") return true;
    if (idiom == "phone") return false;
    return std::min(width, height) >= tabletShorterSide;
}

}  // namespace zentaro::widgetui
