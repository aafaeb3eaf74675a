// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Calculator.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zentaro::search {

// What the desktop's search shows for a text that is an expression.
struct SearchAnswer {
    std::string expression;  // what activating it pastes: the text without white space and grouping separators
    std::string shown;       // the expression as the calculator shows it (its numbers normalised)
    std::string result;      // the value, formatted with the user's decimals and locale
};

// Longest text read as an expression; a search box never holds a longer sum, and anything longer is answered
// with nothing at once.
inline constexpr std::size_t longestQuery = 1000;
// How long one evaluation may take before it is stopped and answered with nothing.
inline constexpr std::chrono::milliseconds evaluationLimit{150};

// The answer to a query, read as the calculator reads a paste: none for a text that is not an expression
// (a word, a file name, a lone number or constant), that fails to evaluate, has no finite value, is longer
// than longestQuery, is not UTF-8, or takes longer than evaluationLimit.
std::optional<SearchAnswer> answerQuery(std::string_view text, core::Calculator& calculator, std::int64_t decimals);

}  // namespace zentaro::search
