// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::core {

// How the calculator reads its display text into numbers and symbols: shared by the calculation and by the
// normalising a key press does before its result is ready, so that both write a number alike.

// Each separating symbol (+ - ÷ × ( ) %) is a token of its own; the text between them is split at every
// space, and the spaces themselves are dropped.
std::vector<std::string_view> expressionTokens(std::string_view text);

// Where the last token starts: after the last space or separating symbol (the text's size when it ends in
// one).
std::size_t lastTokenStart(std::string_view text);

// `text` without any occurrence of `part`.
std::string removingAll(std::string_view text, std::string_view part);

// The number a token is written again as, or none when it stays as typed: no number, a number the user is
// typing a fraction into (never rounded), or one too large for a double ("∞" would not read back).
// `withoutGrouping` is the token without its grouping separators.
std::optional<double> numberToRewrite(std::string_view token, std::string_view withoutGrouping,
                                      std::string_view decimalSeparator);

}  // namespace zentaro::core
