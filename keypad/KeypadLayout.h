// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

namespace zentaro::keypad {

// The background a key is painted with.
enum class KeyBackground {
    function,  // white at opacity 0.1: clear, "%", "⌫" and the operators
    digit,     // white at opacity 0.15: digits, "+/-" and the decimal key
    equals,    // the host's "=" colour
};

struct KeyDefinition {
    std::string label;       // what the key shows
    std::string identifier;  // what it sends to the key handler
    KeyBackground background;
    std::string accessibleName;  // what a screen reader says, in English (translated where it is shown)
};

using KeypadRows = std::array<std::array<KeyDefinition, 4>, 5>;

// The five rows of four keys every keypad shows. The minus key shows an en dash and sends "-".
KeypadRows keypadRows(const std::string& clearButton, const std::string& decimalSeparator);

// The text a key draws for its label. The minus key's en dash sits thinner and lower than "+" and "×" in
// the desktop's sans-serif fonts, so it is drawn as the minus sign, which those fonts shape to match the
// plus; every other label is drawn as it is.
std::string drawnLabel(const std::string& label);

// White at these opacities; the "=" colour comes from the host.
inline constexpr double functionKeyOpacity = 0.1;
inline constexpr double digitKeyOpacity = 0.15;

}  // namespace zentaro::keypad
