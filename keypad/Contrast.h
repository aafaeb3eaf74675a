// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypad/EquationHighlighter.h"

namespace zentaro::keypad {

// The relative luminance of an sRGB colour, from 0 (black) to 1 (white); opacity is not looked at.
double relativeLuminance(const Rgba& color);

// How far apart two opaque colours stand to the eye, from 1 (the same) to 21 (black on white), as the
// web's accessibility guidelines measure it: 3 is their least for large text and symbols, 4.5 for body text.
double contrastRatio(const Rgba& first, const Rgba& second);

}  // namespace zentaro::keypad
