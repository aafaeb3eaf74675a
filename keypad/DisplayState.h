// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace zentaro::keypad {

// What a calculator surface shows of the shared calculation at one moment.
struct DisplayState {
    // The expression, normalised.
    std::string equation = "0";
    // The calculated result; where nothing was calculated, the stored one.
    std::string result = "0";
    // What the store holds under "result": "Error" after a division by zero.
    std::string storedResult = "0";
    std::int64_t decimals = 10;

    friend bool operator==(const DisplayState&, const DisplayState&) = default;
};

DisplayState makeDisplayState(std::string equation, std::string result, std::string storedResult,
                              std::int64_t decimals);

}  // namespace zentaro::keypad
