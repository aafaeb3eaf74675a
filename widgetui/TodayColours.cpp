// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/TodayColours.h"

#include "keypad/Palette.h"

namespace zentaro::widgetui {

// Picks one of two fixed colour sets, the light one for anything but dark; the values are
// positional, so they must keep the member order of TodayColours.
TodayColours todayColours(Appearance appearance) {
    if (appearance == Appearance::dark) {
        return {{1, 1, 1, 1}, {0.92, 0.92, 0.96, 0.6}, {0.13, 0.13, 0.14, 1}, keypad::palette::accentLight};
    }
    return {{0, 0, 0, 1}, {0.24, 0.24, 0.26, 0.85}, {0.80, 0.80, 0.83, 1}, {0.72, 0.30, 0.0, 1.0}};
}

}  // namespace zentaro::widgetui
