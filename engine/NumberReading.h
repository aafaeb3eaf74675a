// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace zentaro::engine {

// The nearest double to a decimal numeral (digits, optional fraction, optional exponent; "−" counts as "-").
// Never fails on such a numeral: beyond the double range it is ±infinity, below it ±0 or a subnormal.
double decimalNumeralValue(std::string_view numeral);

// The C library's strtod in the "C" locale, when it consumes the whole text. A text that starts with white
// space (space, tab, line feed, vertical tab, form feed, carriage return) or NUL is refused.
std::optional<double> wholeTextAsCNumber(std::string_view text);

}  // namespace zentaro::engine
