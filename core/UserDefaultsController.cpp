// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/UserDefaultsController.h"

#include "core/Calculator.h"
#include "core/CarriedResult.h"
#include "core/KeyEditing.h"
#include "core/KeyNames.h"
#include "core/StoreRetry.h"
#include "core/StoredText.h"
#include "engine/NumberReading.h"
#include "engine/UnicodeText.h"

#include <cmath>

namespace zentaro::core {
namespace {

using engine::CharacterString;

// Whether a displayed result can stand as an expression: a finite number once the separators are undone.
bool readsBackAsNumber(const std::string& result, const std::string& decimalSeparator,
                       const std::string& groupingSeparator) {
    std::string plain;
    const CharacterString characters(result);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string_view character = characters[i];
        if (!groupingSeparator.empty() && character == groupingSeparator) continue;
        if (character == decimalSeparator) {
            plain += '.';
        } else {
            plain += character;
        }
    }
    const std::optional<double> value = engine::wholeTextAsCNumber(plain);
    return value && std::isfinite(*value);
}

}  // namespace

UserDefaultsController::UserDefaultsController(UserDefaults& userDefaults, Calculator& calculator,
                                               std::shared_ptr<platform::Feedback> feedback, HistoryStore& history)
    : userDefaults_(userDefaults), calculator_(calculator), feedback_(std::move(feedback)), history_(history) {
    registerStandardDefaults(userDefaults_);
}

void UserDefaultsController::registerStandardDefaults(UserDefaults& userDefaults) {
    userDefaults.registerDefaults(registeredSettingDefaults());
}

std::string UserDefaultsController::equation() const {
    return userDefaults_.string(keys::equation).value_or(std::string());
}

void UserDefaultsController::clearCalculation() {
    auto transaction = userDefaults_.transaction();
    userDefaults_.remove(keys::calculatedEquation);
    userDefaults_.remove(keys::equation);
    userDefaults_.remove(keys::result);
    forgetCarriedResult(userDefaults_);
    transaction.commit();
}

void UserDefaultsController::apply(const KeyEdit& edit) {
    switch (edit.kind) {
    case KeyEdit::Kind::unchanged:
        break;
    case KeyEdit::Kind::cleared:
        clearCalculation();
        break;
    case KeyEdit::Kind::replaced:
        userDefaults_.set(keys::equation, edit.equation);
        forgetCarriedResult(userDefaults_);
        break;
    case KeyEdit::Kind::changed:
        userDefaults_.set(keys::equation, edit.equation);
        break;
    }
}

void UserDefaultsController::playFeedback(bool isWidget) {
    if (!feedback_) return;
    if (isWidget) {
        if (userDefaults_.boolean(keys::hapticFeedbackWidget)) {
            feedback_->playSystemSound(platform::Feedback::shortVibrationSound);
        }
        if (userDefaults_.boolean(keys::buttonSoundWidget)) {
            feedback_->playSystemSound(platform::Feedback::keyboardClickSound);
        }
    } else {
        if (userDefaults_.boolean(keys::hapticFeedbackApp)) feedback_->impactMedium();
        if (userDefaults_.boolean(keys::buttonSoundApp)) {
            feedback_->playSystemSound(platform::Feedback::keyboardClickSound);
        }
    }
}

PressOutcome UserDefaultsController::handleButton(std::string_view button, bool isWidget) {
    playFeedback(isWidget);
    if (button.empty()) return {};
    // Key texts never carry control characters or broken UTF-8; a text that does is refused rather than stored.
    if (const std::optional<std::string> why = whyTextIsRefused(button)) {
        return {WriteOutcome::refusal("the key was not taken: " + *why), {}};
    }
    if (button == keyNames::equals) return finishCalculation();
    const std::string decimalSeparator = calculator_.decimalSeparator();
    const std::string groupingSeparator = calculator_.groupingSeparator();

    // One short transaction per press: presses from several processes are applied one after another.
    return {outcomeOfWrite([&] {
                auto transaction = userDefaults_.transaction();
                apply(editForKey(userDefaults_.string(keys::equation), button, decimalSeparator, groupingSeparator));
                followCarriedResult(userDefaults_, equation(), decimalSeparator, groupingSeparator);
                transaction.commit();
            }),
            {}};
}

PressOutcome UserDefaultsController::finishCalculation() {
    // The result is brought up to date first (surfaces that draw no result would otherwise finish a stale
    // one), evaluated outside the store's lock and finished only while the expression is still the one
    // evaluated; a key pressed meanwhile makes it start again from the new text.
    for (int attempt = 0; attempt < Calculator::maximumAttempts; ++attempt) {
        const std::string evaluated = equation();
        const PreparedCalculation prepared =
            calculator_.prepare(evaluated, userDefaults_.integer(keys::decimals), storedCarriedResult(userDefaults_));
        bool finished = false;
        WriteOutcome history;
        const WriteOutcome press = outcomeOfWrite([&] {
            auto transaction = userDefaults_.transaction();
            finished = equation() == evaluated;
            if (finished) history = finish(prepared);
            transaction.commit();
        });
        if (!press.written()) return {press, {}};
        if (finished) return {press, std::move(history)};
    }
    return {WriteOutcome::busyStore("the calculation kept changing in another window while it was finished"), {}};
}

WriteOutcome UserDefaultsController::finish(const PreparedCalculation& prepared) {
    if (prepared.error == engine::MathParserError::Kind::divideByZero) {
        static_cast<void>(calculator_.record(prepared));
        userDefaults_.set(keys::result, std::string("Error"));
        return {};
    }
    // An expression with no result of its own ("12×" or "2+(") stays as the user typed it: "=" never puts an
    // older, unrelated result in its place.
    if (!prepared.result || !prepared.value) return {};
    const Calculation calculation = calculator_.record(prepared);
    const std::string& calculated = calculation.equation;
    const std::string& result = calculation.result;
    if (equation() == result) return {};
    // "Error", "NaN" or "∞" cannot start the next calculation.
    if (!readsBackAsNumber(result, calculator_.decimalSeparator(), calculator_.groupingSeparator())) return {};
    userDefaults_.set(keys::equation, result);
    storeCarriedResult(userDefaults_, CarriedResult{result, *prepared.value});
    if (!userDefaults_.boolean(keys::saveHistory)) return {};
    History record(History::Clock::now(), calculated, result);
    // The record carries this finish's mark and is saved before the finish commits: should the process stop
    // in between, the finish done again saves its record in place of this one rather than beside it.
    record.finishMark = userDefaults_.finishMark();
    userDefaults_.renewFinishMark();
    return outcomeOfWrite([&] { history_.save({&record}); });
}

}  // namespace zentaro::core
