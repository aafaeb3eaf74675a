// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/DisplayNormaliser.h"

#include "core/ExpressionTokens.h"
#include "engine/UnicodeText.h"

#include <algorithm>

namespace zentaro::keypad {

// Rewrites the numbers of a typed expression without evaluating it. normalised goes token by
// token, while normalisedEnd cuts off the last token and passes only that on, so both write a
// number the same way. They share one formatter, which normalised sets up again on each call.
std::string DisplayNormaliser::normalisedEnd(std::string_view typedEquation, std::int64_t decimals) {
    const std::string equation = engine::validUtf8(typedEquation);
    if (equation.find_first_not_of(' ') == std::string::npos) return {};
    const std::size_t start = core::lastTokenStart(equation);
    // A trailing space or symbol: nothing to normalise.
    if (start == equation.size()) return equation;
    // If the last token of "07+05" starts at 3, "07+" stays as typed and only "05" is rewritten.
    return equation.substr(0, start) + normalised(std::string_view(equation).substr(start), decimals);
}

DisplayNormaliser::DisplayNormaliser(std::string_view localeName) : formatter_(localeName) {}

// The display text a calculation would store, read as the calculator reads it, with nothing evaluated.
std::string DisplayNormaliser::normalised(std::string_view typedEquation, std::int64_t decimals) {
    const std::string equation = engine::validUtf8(typedEquation);
    // Clamped while still 64 bits wide, so a huge value cannot wrap when narrowed to int; -1
    // counts as 0.
    formatter_.setMaximumFractionDigits(
        static_cast<int>(std::clamp<std::int64_t>(decimals, 0, core::NumberFormatter::maximumFractionDigitsLimit)));
    formatter_.setStyle(core::NumberFormatter::Style::decimal);
    std::string display;
    display.reserve(equation.size() + equation.size() / 3);
    for (const std::string_view token : core::expressionTokens(equation)) {
        const std::string withoutGrouping = core::removingAll(token, formatter_.groupingSeparator());
        const auto number = core::numberToRewrite(token, withoutGrouping, formatter_.decimalSeparator());
        // Without a number to rewrite, the token goes in as typed, not the copy stripped of its
        // separators.
        display += number ? formatter_.text(*number) : std::string(token);
    }
    return display;
}

}  // namespace zentaro::keypad
