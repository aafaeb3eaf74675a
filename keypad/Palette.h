// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypad/EquationHighlighter.h"

namespace zentaro::keypad {

// The accent palette every surface shares.
namespace palette {
inline constexpr Rgba accentLight{1.0, 0.58039, 0.0, 1.0};
inline constexpr Rgba accentDark{1.0, 0.39216, 0.0, 1.0};
// The operators of an expression line.
inline constexpr Rgba operatorColor{1.0, 0.58039, 0.0, 0.9};
// The standard orange system colour. Hosts pass it as the "=" colour to ask for accentGradient instead
// of a flat fill; it is compared by value.
inline constexpr Rgba systemOrange{1.0, 0.58431, 0.0, 1.0};
}  // namespace palette

}  // namespace zentaro::keypad
