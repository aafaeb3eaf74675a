// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentaro::core {

// What one editing key does to the expression, decided from the expression alone: the rules of the keypad
// ("+/-", the decimal separator, appending a key or a pasted text, "⌫", "AC"), apart from the store that keeps
// the expression and from "=", which evaluates.
struct KeyEdit {
    enum class Kind {
        unchanged,  // the key is refused where it stands: nothing is written
        cleared,    // the calculation returns to "0": expression, result and carried result go
        changed,    // the expression becomes `equation`
        replaced,   // `equation` replaces the expression: a result carried from "=" is gone with it
    };
    Kind kind = Kind::unchanged;
    std::string equation;

    bool operator==(const KeyEdit&) const = default;
};

// The edit `key` makes to `equation` (none stored: nullopt), with the locale's separators.
KeyEdit editForKey(const std::optional<std::string>& equation, std::string_view key,
                   std::string_view decimalSeparator, std::string_view groupingSeparator);

}  // namespace zentaro::core
