// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CarriedResult.h"

#include "core/SettingsSchema.h"
#include "engine/NumberReading.h"
#include "engine/NumberText.h"
#include "engine/UnicodeText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace zentaro::core {

// Keeps the number written by "=" tied to its unrounded value through two store entries, a text
// and a value, that count only as a pair. storedCarriedResult rebuilds the pair, leads decides
// whether an expression still opens with that text, and exactDigits supplies the digits evaluated
// in its place. After an edit, followCarriedResult uses the same leads test to keep the pair, flip
// its sign or drop it.
bool CarriedResult::leads(std::string_view equation, std::string_view decimalSeparator,
                          std::string_view groupingSeparator) const {
    if (text.empty() || !equation.starts_with(text)) return false;
    const std::string_view rest = equation.substr(text.size());
    if (rest.empty()) return true;
    if (rest.starts_with(decimalSeparator) || (!groupingSeparator.empty() && rest.starts_with(groupingSeparator))) {
        return false;
    }
    // With "12" carried, "12+3" still leads, while "12E3", "12.5" and "123" have become different
    // numbers.
    if (rest.front() == 'E' || rest.front() == 'e') return false;
    // Only the first character after the number matters, so a short prefix is converted however
    // long the expression is.
    const engine::CharacterString next(rest.substr(0, std::min<std::size_t>(rest.size(), 16)));
    return next.empty() || !engine::isNumericCharacter(next[0]);
}

std::string CarriedResult::exactDigits(std::string_view decimalSeparator) const {
    // Fixed notation, as a typed number is: the engine reads these digits back as exactly this double.
    std::array<char, 400> digits{};
    // The sign is dropped because Calculator::prepare copies the "-" token itself. Without a
    // precision, to_chars writes the shortest digits that round-trip, so a third gives
    // 0.3333333333333333; even the largest and smallest doubles fit in 400 characters.
    const auto [end, error] =
        std::to_chars(digits.data(), digits.data() + digits.size(), std::fabs(value), std::chars_format::fixed);
    std::string exact(digits.data(), error == std::errc() ? end : digits.data());
    if (const std::size_t point = exact.find('.'); point != std::string::npos) {
        exact.replace(point, 1, decimalSeparator);
    }
    return exact;
}

std::optional<CarriedResult> storedCarriedResult(const UserDefaults& userDefaults) {
    const std::optional<std::string> text = userDefaults.string(keys::carriedResult);
    const std::optional<std::string> value = userDefaults.string(keys::carriedValue);
    if (!text || !value) return std::nullopt;
    const std::optional<double> number = engine::wholeTextAsCNumber(*value);
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return CarriedResult{*text, *number};
}

void storeCarriedResult(UserDefaults& userDefaults, const CarriedResult& carried) {
    userDefaults.set(keys::carriedResult, carried.text);
    userDefaults.set(keys::carriedValue, engine::shortestNumberText(carried.value));
}

void forgetCarriedResult(UserDefaults& userDefaults) {
    userDefaults.remove(keys::carriedResult);
    userDefaults.remove(keys::carriedValue);
}

void followCarriedResult(UserDefaults& userDefaults, std::string_view equation, std::string_view decimalSeparator,
                         std::string_view groupingSeparator) {
    std::optional<CarriedResult> carried = storedCarriedResult(userDefaults);
    if (!carried) {
        // A text whose value is absent or unreadable can't be used, so both entries are cleared.
        if (userDefaults.string(keys::carriedResult)) forgetCarriedResult(userDefaults);
        return;
    }
    if (carried->leads(equation, decimalSeparator, groupingSeparator)) return;
    // "+/-" on the number itself: the same value with the other sign.
    CarriedResult negated{carried->text.starts_with('-') ? carried->text.substr(1) : "-" + carried->text,
                          -carried->value};
    // With "5" carried, an expression now starting "-5+3" matches the negated pair, so "-5" and -5
    // are stored.
    if (negated.leads(equation, decimalSeparator, groupingSeparator)) {
        storeCarriedResult(userDefaults, negated);
        return;
    }
    forgetCarriedResult(userDefaults);
}

}  // namespace zentaro::core
