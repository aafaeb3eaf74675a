// SPDX-License-Identifier: GPL-3.0-or-later
// The editing keys: the sign of the last number, the decimal separator, and appending.
#include "core/UserDefaultsController.h"

#include "core/CarriedResult.h"
#include "core/KeyNames.h"
#include "engine/UnicodeText.h"

namespace zentaro::core {
namespace {

using engine::CharacterString;

constexpr std::size_t fullNumberLength = 12;

bool isOperator(std::string_view text) { return text == "+" || text == "-" || text == "\u00D7" || text == "\u00F7"; }

bool isExponentLetter(std::string_view character) { return character == "E" || character == "e"; }

// Whether the trailing number of the expression already holds twelve digits (with its decimal separator);
// grouping separators are passed over.
bool trailingNumberIsFull(const CharacterString& expression, const std::string& decimalSeparator,
                          const std::string& groupingSeparator) {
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

}  // namespace

void UserDefaultsController::changeSign(const std::string& decimalSeparator, const std::string& groupingSeparator) {
    const CharacterString expression(equation());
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
    if (changed.empty()) {
        clearCalculation();
        return;
    }
    userDefaults_.set(keys::equation, changed);
}

void UserDefaultsController::appendDecimalSeparator(const std::string& decimalSeparator) {
    const std::string current = equation();
    const CharacterString expression(current);
    if (!expression.empty() && expression[expression.size() - 1] == "%") return;
    for (std::size_t i = expression.size(); i-- > 0;) {
        const std::string_view character = expression[i];
        if (character == decimalSeparator) return;  // the current number has one already
        if (isOperator(character)) break;
    }
    userDefaults_.set(keys::equation, current + decimalSeparator);
}

void UserDefaultsController::append(std::string_view button, const std::string& decimalSeparator,
                                    const std::string& groupingSeparator) {
    const std::string current = equation();
    const CharacterString expression(current);
    const bool buttonIsOperator = isOperator(button);
    const bool isText = engine::characterCount(button) > 1 && button != keyNames::changeSign;
    // A pasted or inserted text replaces a bare "0" instead of following it.
    if (isText && (current == "0" || current.empty())) {
        userDefaults_.set(keys::equation, std::string(button));
        // Pasted over, a result "=" left is gone, even where the text begins as it did.
        forgetCarriedResult(userDefaults_);
        return;
    }
    if (expression.empty()) {
        if (!buttonIsOperator && button != "%") userDefaults_.set(keys::equation, std::string(button));
        return;
    }
    const std::string_view last = expression[expression.size() - 1];
    const bool lastIsOperator = isOperator(last);
    bool accept;
    if (trailingNumberIsFull(expression, decimalSeparator, groupingSeparator) && !buttonIsOperator) {
        accept = false;
    } else if (button == "%") {
        accept = !lastIsOperator && last != "%";
    } else if (lastIsOperator) {
        accept = !buttonIsOperator;  // the first operator stays; it is not replaced
    } else if (last == "%") {
        accept = buttonIsOperator;  // after a percent sign only an operator may follow
    } else {
        accept = true;
    }
    if (accept) userDefaults_.set(keys::equation, current + std::string(button));
}

}  // namespace zentaro::core
