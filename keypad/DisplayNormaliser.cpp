#include "keypad/DisplayNormaliser.h"

#include "engine/NumberReading.h"
#include "engine/UnicodeText.h"

#include <algorithm>
#include <array>

namespace zentaro::keypad {
namespace {

// The symbols that stand apart from the numbers around them, as the calculator splits its expression.
constexpr std::array<std::string_view, 7> separatingSymbols = {"+", "-", "÷", "×", "(", ")", "%"};

std::size_t separatingSymbolLengthAt(std::string_view text, std::size_t position) {
    for (const std::string_view symbol : separatingSymbols) {
        if (text.substr(position, symbol.size()) == symbol) return symbol.size();
    }
    return 0;
}

std::string removingAll(std::string_view text, std::string_view part) {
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

// Where the last token starts: after the last space or separating symbol.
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

}  // namespace

std::string DisplayNormaliser::normalisedEnd(std::string_view typedEquation, std::int64_t decimals) {
    const std::string equation = engine::validUtf8(typedEquation);
    if (equation.find_first_not_of(' ') == std::string::npos) return {};
    const std::size_t start = lastTokenStart(equation);
    // A trailing space or symbol: nothing to normalise.
    if (start == equation.size()) return equation;
    return equation.substr(0, start) + normalised(std::string_view(equation).substr(start), decimals);
}

DisplayNormaliser::DisplayNormaliser(std::string_view localeName) : formatter_(localeName) {}

std::string DisplayNormaliser::normalised(std::string_view typedEquation, std::int64_t decimals) {
    const std::string equation = engine::validUtf8(typedEquation);
    const std::string& decimalSeparator = formatter_.decimalSeparator();
    const std::string& groupingSeparator = formatter_.groupingSeparator();
    formatter_.setMaximumFractionDigits(static_cast<int>(
        std::clamp<std::int64_t>(decimals, 0, core::NumberFormatter::maximumFractionDigitsLimit)));
    formatter_.setStyle(core::NumberFormatter::Style::decimal);

    std::string display;
    display.reserve(equation.size() + equation.size() / 3);
    const auto appendToken = [&](std::string_view token) {
        if (token.empty()) return;
        // A number the user is typing a fraction into is left as typed, so it is never rounded.
        const bool typedWithFraction = token.find(decimalSeparator) != std::string_view::npos;
        const auto number =
            typedWithFraction ? std::nullopt : engine::wholeTextAsCNumber(removingAll(token, groupingSeparator));
        display += number ? formatter_.text(*number) : std::string(token);
    };
    const std::string_view text = equation;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            appendToken(text.substr(start, i - start));
            start = ++i;
        } else if (const std::size_t length = separatingSymbolLengthAt(text, i); length > 0) {
            appendToken(text.substr(start, i - start));
            display += text.substr(i, length);
            i += length;
            start = i;
        } else {
            ++i;
        }
    }
    appendToken(text.substr(start));
    return display;
}

}  // namespace zentaro::keypad
