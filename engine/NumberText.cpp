// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberText.h"

#include <charconv>
#include <cmath>

namespace zentaro::engine {
namespace {

// Writes doubles as the shortest digits that read back unchanged, with both functions relying on
// one range test to choose between plain and exponent form. Zero is kept out of the small range,
// so it stays plain.
bool usesExponentForm(double value) {
    const double magnitude = std::fabs(value);
    return magnitude != 0 && (magnitude < 0.0001 || magnitude >= 1e16);
}

}  // namespace

std::string shortestNumberText(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[64];
    const auto format = usesExponentForm(value) ? std::chars_format::scientific : std::chars_format::fixed;
    // The range test holds plain form to about two dozen characters, so the buffer cannot run out.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return std::string(buffer, result.ptr);
}

std::string shortestNumberTextWithFraction(double value) {
    std::string text = shortestNumberText(value);
    if (std::isfinite(value) && !usesExponentForm(value) && text.find('.') == std::string::npos) text += ".0";
    return text;
}

}  // namespace zentaro::engine
