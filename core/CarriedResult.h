// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/UserDefaults.h"

#include <optional>
#include <string>
#include <string_view>

namespace zentaro::core {

// The number "=" wrote into the expression stands for the value it was computed as, not for its rounded text,
// for as long as the user leaves it as it is: 1÷3=×3= is 1. It is kept beside the expression in the store
// (the text as shown, and the value as the shortest digits that read back as the same double).
struct CarriedResult {
    std::string text;
    double value = 0;

    // Whether the expression still begins with this number as "=" wrote it: the same characters, and no digit,
    // separator or exponent typed onto them.
    bool leads(std::string_view equation, std::string_view decimalSeparator, std::string_view groupingSeparator) const;
    // The digits the expression's leading number is evaluated as: the exact value without its sign, with the
    // decimal separator and no grouping.
    std::string exactDigits(std::string_view decimalSeparator) const;
};

// What the store carries, if anything. A value that does not read back is nothing carried.
std::optional<CarriedResult> storedCarriedResult(const UserDefaults& userDefaults);
void storeCarriedResult(UserDefaults& userDefaults, const CarriedResult& carried);
void forgetCarriedResult(UserDefaults& userDefaults);

// After a key changed the expression to `equation`: the carried number is kept while it still leads, follows a
// change of its sign, and is forgotten once edited, so typing it again by hand gives plain text.
void followCarriedResult(UserDefaults& userDefaults, std::string_view equation, std::string_view decimalSeparator,
                         std::string_view groupingSeparator);

}  // namespace zentaro::core
