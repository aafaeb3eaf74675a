// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/KeyEditing.h"

#include "core/KeyNames.h"
#include "engine/UnicodeText.h"

namespace zentaro::core {
namespace {

using engine::CharacterString;

constexpr std::size_t fullNumberLength = 12;

KeyEdit changedTo(std::string equation) { return {KeyEdit::Kind::changed, std::move(equation)}; }

bool isOperator(std::string_view text) {
    return text == keyNames::plus || text == keyNames::minus || text == keyNames::multiply || text == keyNames::divide;
}

bool isExponentLetter(std::string_view character) { return character == "E" || character == "e"; }

// Whether the trailing number of the expression already holds twelve digits (with its decimal separator);
// grouping separators are passed over.
bool trailingNumberIsFull(const CharacterString& expression, std::string_view decimalSeparator,
                          std::string_view groupingSeparator) {
    std::size_t count = 0;
    for (std::size_t i = expression.size(); i-- > 0;) {
        const std::string_view character = expression[i];
        if (engine::isNumericCharacter(character) || character == decimalSeparator) {
            if (++count >= fullNumberLength) return true;
        } else if (groupingSeparator.empty() || character != groupingSeparator) {
            break;
        }
    }
    return false;
}

// "⌫": the last user-perceived character goes; an expression left empty clears the calculation.
KeyEdit deleteLastCharacter(const std::optional<std::string>& equation) {
    if (!equation) return {};
    const CharacterString characters(*equation);
    if (characters.size() <= 1) return {KeyEdit::Kind::cleared, {}};
    return changedTo(std::string(characters.slice(0, characters.size() - 1)));
}

KeyEdit changeSign(const std::string& equation, std::string_view decimalSeparator,
                   std::string_view groupingSeparator) {
    const CharacterString expression(equation);
    auto belongsToNumber = [&](std::size_t i) {
        const std::string_view character = expression[i];
        if (engine::isNumericCharacter(character) || character == "." || character == decimalSeparator ||
            character == "%" || (!groupingSeparator.empty() && character == groupingSeparator)) {
            return true;
        }
        // A number in scientific form ("5E12", "1.5E-7") keeps its exponent: the sign goes before the number.
        const bool afterMantissa = i > 0 && engine::isNumericCharacter(expression[i - 1]);
        if (isExponentLetter(character) && afterMantissa) return true;
        if ((character == "+" || character == "-") && i > 1 && isExponentLetter(expression[i - 1]) &&
            engine::isNumericCharacter(expression[i - 2]) && i + 1 < expression.size() &&
            engine::isNumericCharacter(expression[i + 1])) {
            return true;
        }
        return false;
    };
    std::size_t stop = expression.size();
    for (std::size_t i = expression.size(); i-- > 0;) {
        if (!belongsToNumber(i)) {
            stop = i;
            break;
        }
    }
    std::string changed;
    if (stop == expression.size()) {
        changed = "-" + expression.text();
    } else {
        const std::string_view found = expression[stop];
        const std::string before(expression.slice(0, stop));
        const std::string after(expression.slice(stop + 1, expression.size()));
        if (found == "+") {
            changed = before + "-" + after;
        } else if (found == "-" && stop == 0) {
            changed = after;
        } else if (found == "-") {
            changed = before + "+" + after;
        } else {
            changed = before + std::string(found) + "-" + after;
        }
    }
    // The expression is never left empty ("+/-" on a lone "-"): that clears the calculation instead.
    if (changed.empty()) return {KeyEdit::Kind::cleared, {}};
    return changedTo(std::move(changed));
}

KeyEdit appendDecimalSeparator(const std::string& equation, std::string_view decimalSeparator) {
    const CharacterString expression(equation);
    if (!expression.empty() && expression[expression.size() - 1] == "%") return {};
    for (std::size_t i = expression.size(); i-- > 0;) {
        const std::string_view character = expression[i];
        if (character == decimalSeparator) return {};  // the current number has one already
        if (isOperator(character)) break;
    }
    return changedTo(equation + std::string(decimalSeparator));
}

KeyEdit append(const std::string& equation, std::string_view key, std::string_view decimalSeparator,
               std::string_view groupingSeparator) {
    const CharacterString expression(equation);
    const bool keyIsOperator = isOperator(key);
    const bool isText = engine::characterCount(key) > 1 && key != keyNames::changeSign;
    // A pasted or inserted text replaces a bare "0" instead of following it; a result "=" left is gone with
    // it, even where the text begins as it did.
    if (isText && (equation == "0" || equation.empty())) return {KeyEdit::Kind::replaced, std::string(key)};
    if (expression.empty()) {
        if (!keyIsOperator && key != "%") return changedTo(std::string(key));
        return {};
    }
    const std::string_view last = expression[expression.size() - 1];
    const bool lastIsOperator = isOperator(last);
    bool accept;
    if (trailingNumberIsFull(expression, decimalSeparator, groupingSeparator) && !keyIsOperator) {
        accept = false;
    } else if (key == "%") {
        accept = !lastIsOperator && last != "%";
    } else if (lastIsOperator) {
        accept = !keyIsOperator;  // the first operator stays; it is not replaced
    } else if (last == "%") {
        accept = keyIsOperator;  // after a percent sign only an operator may follow
    } else {
        accept = true;
    }
    if (!accept) return {};
    return changedTo(equation + std::string(key));
}

}  // namespace

KeyEdit editForKey(const std::optional<std::string>& equation, std::string_view key,
                   std::string_view decimalSeparator, std::string_view groupingSeparator) {
    if (key == keyNames::allClear || key == keyNames::clear) return {KeyEdit::Kind::cleared, {}};
    if (key == keyNames::backspace) return deleteLastCharacter(equation);
    const std::string current = equation.value_or(std::string());
    if (key == keyNames::changeSign) return changeSign(current, decimalSeparator, groupingSeparator);
    if (key == decimalSeparator) return appendDecimalSeparator(current, decimalSeparator);
    return append(current, key, decimalSeparator, groupingSeparator);
}

}  // namespace zentaro::core
