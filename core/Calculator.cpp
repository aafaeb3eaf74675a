// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Calculator.h"

#include "core/EngineSyntax.h"
#include "core/ExpressionTokens.h"
#include "core/SettingsSchema.h"
#include "core/StoreRetry.h"
#include "engine/Cancellation.h"
#include "engine/NumberReading.h"
#include "engine/TextEvaluation.h"
#include "engine/UnicodeText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace zentaro::core {
namespace {

// Results beyond twelve integer digits are shown in scientific style.
constexpr double largestDecimalResult = 999999999999.0;

int fractionDigits(std::int64_t decimals) {
    return static_cast<int>(std::clamp<std::int64_t>(decimals, 0, NumberFormatter::maximumFractionDigitsLimit));
}

}  // namespace

Calculator::Calculator(UserDefaults& defaults, std::string_view localeName)
    : defaults_(defaults),
      evaluator_(engine::Evaluator::defaultEvaluator()),
      numberFormatter_(localeName),
      localeName_(numberFormatter_.localeName()),
      decimalSeparator_(numberFormatter_.decimalSeparator()),
      groupingSeparator_(numberFormatter_.groupingSeparator()) {}

PreparedCalculation Calculator::prepare(std::string_view typedEquation, std::int64_t decimals,
                                        const std::optional<CarriedResult>& carried) {
    const int digits = fractionDigits(decimals);
    // The stored expression is read by every surface as text: bytes that are no UTF-8 become U+FFFD.
    const std::string equation = engine::validUtf8(typedEquation);
    // The leading number "=" wrote is shown as it stands and evaluated as the value it was computed as.
    const std::size_t carriedLength =
        carried && carried->leads(equation, decimalSeparator_, groupingSeparator_) ? carried->text.size() : 0;
    PreparedCalculation prepared;
    std::string& display = prepared.equation;
    std::string plain;
    display.reserve(equation.size() + equation.size() / 3);
    plain.reserve(equation.size());
    {
        // The formatter is shared by the process's threads: a long text lets the others have it between runs of
        // tokens, so a press redrawn on another thread never waits for the whole text.
        constexpr std::size_t tokensPerTurn = 4096;
        std::unique_lock lock(formatterMutex_, std::defer_lock);
        std::size_t tokensThisTurn = 0;
        bool carriedWritten = false;
        for (const std::string_view token : expressionTokens(equation)) {
            engine::checkCancellation();
            if (tokensThisTurn == 0) {
                lock.lock();
                numberFormatter_.setMaximumFractionDigits(digits);
            }
            const std::string withoutGrouping = removingAll(token, groupingSeparator_);
            if (static_cast<std::size_t>(token.data() - equation.data()) < carriedLength) {
                // Its sign stays; its digits (with an exponent and the exponent's sign) become the exact ones.
                display += token;
                if (!carriedWritten && token == "-") {
                    plain += token;
                } else if (!carriedWritten) {
                    plain += carried->exactDigits(decimalSeparator_);
                    carriedWritten = true;
                }
            } else if (const std::optional<double> number =
                           numberToRewrite(token, withoutGrouping, decimalSeparator_)) {
                numberFormatter_.setStyle(NumberFormatter::Style::decimal);
                display += numberFormatter_.text(*number);
                plain += withoutGrouping;
            } else {
                display += token;
                plain += withoutGrouping;
            }
            if (++tokensThisTurn == tokensPerTurn) {
                lock.unlock();
                tokensThisTurn = 0;
            }
        }
    }
    if (display.empty()) return prepared;

    const Evaluation evaluation = evaluate(plain);
    prepared.error = evaluation.error;
    prepared.value = evaluation.value;
    if (evaluation.value) {
        std::lock_guard lock(formatterMutex_);
        numberFormatter_.setMaximumFractionDigits(digits);
        prepared.result = formatResultLocked(*evaluation.value);
    }
    return prepared;
}

Calculation Calculator::record(const PreparedCalculation& prepared) {
    auto transaction = defaults_.transaction();
    // The expression is never left empty (a text of spaces normalises to nothing): the calculation is cleared,
    // which shows the registered "0" again.
    if (prepared.equation.empty()) {
        defaults_.remove(keys::equation);
        defaults_.remove(keys::result);
        defaults_.remove(keys::calculatedEquation);
        Calculation cleared{defaults_.string(keys::equation).value_or("0"),
                            defaults_.string(keys::result).value_or("0"), std::nullopt};
        transaction.commit();
        return cleared;
    }
    defaults_.set(keys::equation, prepared.equation);
    std::string result = recordEvaluation(prepared.result);
    transaction.commit();
    return Calculation{prepared.equation, std::move(result), prepared.error};
}

Calculation Calculator::calculate(std::string_view typedEquation, std::int64_t decimals) {
    std::string stored = storedEquation();
    if (typedEquation == stored) return calculateWhileUnchanged(std::move(stored), decimals);
    // A text other than the stored one is written as typing it would, whatever is stored meanwhile.
    const PreparedCalculation prepared = prepare(typedEquation, decimals, storedCarriedResult(defaults_));
    return retryingWhenBusy([&] { return record(prepared); });
}

Calculation Calculator::calculateStoredEquation(std::int64_t decimals) {
    return calculateWhileUnchanged(storedEquation(), decimals);
}

std::string Calculator::storedEquation() const { return defaults_.string(keys::equation).value_or("0"); }

Calculation Calculator::calculateWhileUnchanged(std::string stored, std::int64_t decimals) {
    PreparedCalculation prepared;
    for (int attempt = 0; attempt < maximumAttempts; ++attempt) {
        prepared = prepare(stored, decimals, storedCarriedResult(defaults_));
        std::optional<Calculation> written;
        try {
            written = retryingWhenBusy([&]() -> std::optional<Calculation> {
                auto transaction = defaults_.transaction();
                if (storedEquation() != stored) {
                    transaction.commit();
                    return std::nullopt;
                }
                Calculation calculation = record(prepared);
                transaction.commit();
                return calculation;
            });
        } catch (const StoreError&) {
            // A store that takes no writes (read-only, a full disk) still shows its own calculation: the result
            // is worked out from the stored expression, and only keeping it for the others is lost.
            return Calculation{stored, prepared.result.value_or(defaults_.string(keys::result).value_or("0")),
                               prepared.error};
        }
        if (written) return *written;
        // A key changed the expression while this one was evaluated: its result belongs to no stored text.
        stored = storedEquation();
    }
    return Calculation{prepared.equation, prepared.result.value_or(defaults_.string(keys::result).value_or("0")),
                       prepared.error};
}

std::string Calculator::prepareForEngine(std::string_view text) const { return engineSyntax(text, decimalSeparator_); }

std::string Calculator::formatResult(double value) {
    std::lock_guard lock(formatterMutex_);
    return formatResultLocked(value);
}

int Calculator::maximumFractionDigits() const {
    std::lock_guard lock(formatterMutex_);
    return numberFormatter_.maximumFractionDigits();
}

Calculator::Evaluation Calculator::evaluate(std::string_view plainExpression) const {
    const engine::Either<double> value = engine::evaluate(prepareForEngine(plainExpression), evaluator_);
    if (!value) return Evaluation{std::nullopt, value.error().kind()};
    return Evaluation{value.value(), std::nullopt};
}

std::string Calculator::recordEvaluation(const std::optional<std::string>& resultText) {
    // A failed evaluation keeps the last good result on display while the user types.
    if (!resultText) return defaults_.string(keys::result).value_or("0");
    defaults_.set(keys::calculatedEquation, defaults_.string(keys::equation).value_or("0"));
    defaults_.set(keys::result, *resultText);
    return *resultText;
}

std::string Calculator::formatResultLocked(double value) {
    numberFormatter_.setStyle(std::fabs(value) > largestDecimalResult ? NumberFormatter::Style::scientific
                                                                      : NumberFormatter::Style::decimal);
    return numberFormatter_.text(value);
}

}  // namespace zentaro::core
