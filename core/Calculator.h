// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/CarriedResult.h"
#include "core/NumberFormatter.h"
#include "core/UserDefaults.h"
#include "engine/Evaluator.h"
#include "engine/MathParserError.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace zentaro::core {

// What one calculation leaves for the surfaces to show.
struct Calculation {
    // The normalised display expression, now stored under "equation".
    std::string equation;
    // The result text: the new one, or the one stored before when the evaluation failed.
    std::string result;
    // What the engine raised when the evaluation failed.
    std::optional<engine::MathParserError::Kind> error;
};

// A calculation worked out from an expression without touching the store.
struct PreparedCalculation {
    // The normalised display expression; empty when the expression held nothing but spaces.
    std::string equation;
    // The formatted result when the evaluation succeeded, and the value it shows rounded.
    std::optional<std::string> result;
    std::optional<double> value;
    std::optional<engine::MathParserError::Kind> error;
};

// Turns the typed expression into what the user sees: normalises its numbers, evaluates it through the
// engine and formats the result with the user's number of decimals, keeping "equation", "result" and
// "calculatedEquation" of the store up to date. Safe to call from several threads.
class Calculator {
public:
    // The formatter follows the locale, or "en_US" (see NumberFormatter). The store must outlive the object.
    Calculator(UserDefaults& defaults, std::string_view localeName);

    // D and G: the separators of every calculation text.
    const std::string& decimalSeparator() const { return decimalSeparator_; }
    const std::string& groupingSeparator() const { return groupingSeparator_; }
    const std::string& localeName() const { return localeName_; }

    // Normalises the numbers of the expression, evaluates it and then, in one short store transaction,
    // stores it under "equation" and, when the evaluation succeeded, the result under "result" and the
    // expression under "calculatedEquation". On failure the stored result stays and is returned with the
    // engine's error kind. Nothing is evaluated inside a transaction. A text other than the stored one is
    // written as typing it would be; for the stored text, when a key changed "equation" while it was
    // evaluated, the calculation starts again from the new text (a few times at most, after which the store
    // is left as it is), so a press is never overwritten by an older expression.
    Calculation calculate(std::string_view equation, std::int64_t decimals);
    // calculate on the text stored under "equation", read once.
    Calculation calculateStoredEquation(std::int64_t decimals);

    // The two halves of calculate, for callers that finish more in the same transaction ("="): the
    // evaluation, which touches no store, and the writes, made in the caller's store transaction. A number
    // `carried` from the last "=" that still leads the expression is evaluated as its exact value.
    PreparedCalculation prepare(std::string_view equation, std::int64_t decimals,
                                const std::optional<CarriedResult>& carried = std::nullopt);
    Calculation record(const PreparedCalculation& prepared);
    // How many times a calculation starts again when the expression keeps changing under it.
    static constexpr int maximumAttempts = 5;

    // The display text in the engine's syntax: decimal point, percent rules, "*" before a parenthesis.
    std::string prepareForEngine(std::string_view text) const;

    // The display text of a value: scientific above 999999999999 in magnitude, decimal otherwise, with the
    // number of decimals the last calculate was given.
    std::string formatResult(double value);

    // The number of decimals the formatter shows now.
    int maximumFractionDigits() const;

private:
    struct Evaluation {
        std::optional<double> value;
        std::optional<engine::MathParserError::Kind> error;
    };

    Evaluation evaluate(std::string_view plainExpression) const;
    // Calculates `stored`, the text read from "equation", writing only while "equation" still holds it and
    // starting again from the new text when it changed.
    Calculation calculateWhileUnchanged(std::string stored, std::int64_t decimals);
    std::string storedEquation() const;
    // Stores a successful result beside the stored expression, or reads back the stored result; the caller
    // holds a store transaction.
    std::string recordEvaluation(const std::optional<std::string>& resultText);
    std::string formatResultLocked(double value);

    UserDefaults& defaults_;
    const engine::Evaluator evaluator_;
    mutable std::mutex formatterMutex_;  // guards numberFormatter_
    NumberFormatter numberFormatter_;
    const std::string localeName_;
    const std::string decimalSeparator_;
    const std::string groupingSeparator_;
};

}  // namespace zentaro::core
