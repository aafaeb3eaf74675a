// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DeviceForm.h"

#include "app/KeySizeTables.h"

#include <algorithm>

namespace zentaro::app {

DeviceForm deviceForm(double screenWidth, double screenHeight, double windowWidth, double windowHeight,
                      std::string_view idiom) {
    if (idiom == "tablet") return {true, true};
    if (idiom == "phone") return {false, false};
    // Taking the shorter side makes rotation irrelevant. The two answers are independent: a narrow
    // window on a large screen gives {true, false}.
    return {std::min(screenWidth, screenHeight) >= tabletShorterSide,
            std::min(windowWidth, windowHeight) >= tabletShorterSide};
}

}  // namespace zentaro::app
