// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared pieces of the built-in function library. Internal to the engine.

#include "engine/EvaluationState.h"
#include "engine/Evaluator.h"
#include "engine/Function.h"
#include "engine/MathParserError.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace zentaro::engine::builtin {

inline constexpr double pi = 3.141592653589793;

inline MathParserError invalidArguments(const EvaluationState& state) {
    return MathParserError(MathParserError::Kind::invalidArguments, state.expressionRange);
}

inline MathParserError divideByZero(const EvaluationState& state) {
    return MathParserError(MathParserError::Kind::divideByZero, state.expressionRange);
}

// The angle a trigonometric function works on: degrees are divided first, then multiplied.
inline double theta(const EvaluationState& state, double x) {
    return state.evaluator.angleMeasurementMode == Evaluator::AngleMode::degrees ? (x / 180) * pi : x;
}

// An angle an inverse trigonometric function returns, in the evaluator's unit.
inline double deg(const EvaluationState& state, double radians) {
    return state.evaluator.angleMeasurementMode == Evaluator::AngleMode::degrees ? (radians / pi) * 180 : radians;
}

// A row that needs all its arguments' values before it computes.
inline FunctionPtr strictRow(std::vector<std::string> names, ArgumentCount count, Function::Implementation body,
                             Function::ValuesImplementation values = nullptr) {
    return std::make_shared<const Function>(std::move(names), count, Function::ArgumentUse::allFirst, std::move(body),
                                            values);
}

// A row that evaluates its arguments itself, when and if it needs them.
inline FunctionPtr lazyRow(std::vector<std::string> names, ArgumentCount count, Function::Implementation body) {
    return std::make_shared<const Function>(std::move(names), count, Function::ArgumentUse::onDemand, std::move(body));
}

// A row of one argument: compute(state, x).
// A compute that is a lambda capturing nothing also serves calls whose values are known, as the row's values form.
template <typename Compute>
FunctionPtr unaryRow(std::vector<std::string> names, Compute compute) {
    Function::ValuesImplementation values = nullptr;
    if constexpr (std::is_empty_v<Compute> && std::is_default_constructible_v<Compute>) {
        values = [](const EvaluationState& state, const double* x) -> Either<double> { return Compute{}(state, x[0]); };
    }
    return strictRow(
        std::move(names), ArgumentCount::exactly(1),
        [compute](const EvaluationState& state) -> Either<double> {
            Either<double> x = state.argumentValue(0);
            if (!x) return x;
            return compute(state, x.value());
        },
        values);
}

// A row of two arguments, both evaluated, left first: compute(state, a, b).
template <typename Compute>
FunctionPtr binaryRow(std::vector<std::string> names, Compute compute) {
    Function::ValuesImplementation values = nullptr;
    if constexpr (std::is_empty_v<Compute> && std::is_default_constructible_v<Compute>) {
        values = [](const EvaluationState& state, const double* ab) -> Either<double> {
            return Compute{}(state, ab[0], ab[1]);
        };
    }
    return strictRow(
        std::move(names), ArgumentCount::exactly(2),
        [compute](const EvaluationState& state) -> Either<double> {
            Either<double> a = state.argumentValue(0);
            if (!a) return a;
            Either<double> b = state.argumentValue(1);
            if (!b) return b;
            return compute(state, a.value(), b.value());
        },
        values);
}

// The families of the library, each in registration order.
std::vector<FunctionPtr> arithmeticFunctions();     // add ... exp
std::vector<FunctionPtr> integerFunctions();        // and ... rshift
std::vector<FunctionPtr> statisticsFunctions();     // sum ... stddev
std::vector<FunctionPtr> roundingFunctions();       // ceil, floor, trunc
std::vector<FunctionPtr> trigonometricFunctions();  // sin ... rtod
std::vector<FunctionPtr> constantFunctions();       // true ... ln10
std::vector<FunctionPtr> logicalFunctions();        // l_and ... l_if

FunctionPtr randomFunction();
FunctionPtr percentFunction();

}  // namespace zentaro::engine::builtin
