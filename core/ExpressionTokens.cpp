// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ExpressionTokens.h"

#include "engine/NumberReading.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zentaro::core {
namespace {

// The symbols that stand apart from the numbers around them.
constexpr std::array<std::string_view, 7> separatingSymbols = {"+", "-", "÷", "×", "(", ")", "%"};

// Returns the symbol's length in bytes, which is 2 for "÷" and "×" in UTF-8, or 0 when none starts
// here.
std::size_t separatingSymbolLengthAt(std::string_view text, std::size_t position) {
    for (const std::string_view symbol : separatingSymbols) {
        if (text.substr(position, symbol.size()) == symbol) return symbol.size();
    }
    return 0;
}

}  // namespace

// Splits "12 +3×4" into "12", "+", "3", "×" and "4". The tokens are views into text, which must
// outlive them; Calculator::prepare relies on this to work out each token's offset.
std::vector<std::string_view> expressionTokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    const auto endToken = [&](std::size_t end) {
        // Adjacent symbols or spaces leave nothing between them, and no empty token is added.
        if (end > start) tokens.push_back(text.substr(start, end - start));
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            endToken(i);
            start = ++i;
        } else if (const std::size_t length = separatingSymbolLengthAt(text, i); length > 0) {
            endToken(i);
            tokens.push_back(text.substr(i, length));
            i += length;
            start = i;
        } else {
            ++i;
        }
    }
    endToken(text.size());
    return tokens;
}

// Takes the furthest end of any space or symbol: "12+3×45" gives 6, where "45" starts. A text
// ending in a symbol gives its own length, meaning an empty last token.
std::size_t lastTokenStart(std::string_view text) {
    std::size_t start = 0;
    const auto after = [&](std::string_view symbol) {
        const std::size_t found = text.rfind(symbol);
        if (found != std::string_view::npos) start = std::max(start, found + symbol.size());
    };
    after(" ");
    for (const std::string_view symbol : separatingSymbols) after(symbol);
    return start;
}

std::string removingAll(std::string_view text, std::string_view part) {
    // An empty part would match at the same position forever in the loop below.
    if (part.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t found = text.find(part); found != std::string_view::npos; found = text.find(part, start)) {
        out.append(text.substr(start, found - start));
        start = found + part.size();
    }
    out.append(text.substr(start));
    return out;
}

std::optional<double> numberToRewrite(std::string_view token, std::string_view withoutGrouping,
                                      std::string_view decimalSeparator) {
    // A number with a decimal separator stays as typed, so reformatting can't drop the end of "2."
    // or "1.50".
    if (token.find(decimalSeparator) != std::string_view::npos) return std::nullopt;
    const std::optional<double> number = engine::wholeTextAsCNumber(withoutGrouping);
    // Digits too large for a double are also left as typed, rather than displayed as infinity.
    if (!number || std::isinf(*number)) return std::nullopt;
    return number;
}

}  // namespace zentaro::core
