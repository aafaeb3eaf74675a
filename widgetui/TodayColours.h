// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypad/EquationHighlighter.h"
#include "widgetui/AppearanceChoice.h"

namespace zentaro::widgetui {

// The Today panel's colours in one appearance.
struct TodayColours {
    keypad::Rgba label;           // primary text: dark on light, light on dark
    keypad::Rgba secondaryLabel;  // the panel's header, small text that keeps 4.5:1 on the backdrop
    keypad::Rgba material;        // the panel's own backdrop, for the blurred material of a notification area
    keypad::Rgba operatorColor;   // the operators of the expression line
};

// accentLight keeps its 3:1 on the dark backdrop; on the light one it fades to under 1.5:1, so the light
// appearance draws its operators in a deeper orange of the same hue family that keeps 3:1.
TodayColours todayColours(Appearance appearance);

}  // namespace zentaro::widgetui
