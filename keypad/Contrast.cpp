// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/Contrast.h"

#include <algorithm>
#include <cmath>

namespace zentaro::keypad {
namespace {

// Undoes the sRGB curve channel by channel, weights the channels into one luminance and compares
// two of those.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(const Rgba& color) {
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

double contrastRatio(const Rgba& first, const Rgba& second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The lighter colour goes on top, so argument order does not matter; black and white give 1.05
    // / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace zentaro::keypad
