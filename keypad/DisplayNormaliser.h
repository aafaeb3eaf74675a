// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NumberFormatter.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zentaro::keypad {

// The expression as a calculation would store it, without evaluating anything: each number the user has
// not typed a fraction into is written again by the formatter (leading zeros go, grouping separators
// move), operators and parentheses stay. A press stores and shows this at once, before its result is
// ready, so that the next key extends "7" and not "07". Not thread-safe: each thread keeps its own.
class DisplayNormaliser {
public:
    explicit DisplayNormaliser(std::string_view localeName);

    // Empty when the expression holds nothing but spaces (a calculation then clears it).
    std::string normalised(std::string_view equation, std::int64_t decimals);
    // The same for the last number only, the one the next key extends; what comes before is left as it is, for
    // the next calculation to write again. A press on a text of megabytes formats one number, not all of them.
    std::string normalisedEnd(std::string_view equation, std::int64_t decimals);

private:
    core::NumberFormatter formatter_;
};

}  // namespace zentaro::keypad
