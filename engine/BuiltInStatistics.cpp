// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/BuiltInSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zentaro::engine::builtin {
namespace {

// Every argument's value in order; the first error ends the call.
Either<std::vector<double>> allValues(const EvaluationState& state) {
    std::vector<double> values;
    values.reserve(state.arguments.size());
    for (std::size_t i = 0; i < state.arguments.size(); ++i) {
        Either<double> value = state.argumentValue(i);
        // The error is taken out and wrapped anew, since an Either of a double is not the return
        // type here.
        if (!value) return value.error();
        values.push_back(value.value());
    }
    return values;
}

// Adds from left to right and stops at the first error. average builds on it, so a change to the
// order or the rounding here also moves average and stddev.
Either<double> sum(const EvaluationState& state) {
    double total = 0;
    for (std::size_t i = 0; i < state.arguments.size(); ++i) {
        Either<double> value = state.argumentValue(i);
        if (!value) return value;
        total += value.value();
    }
    return total;
}

Either<double> product(const EvaluationState& state) {
    // 1 leaves the first factor unchanged; a start of 0 would make every finite product 0.
    double total = 1;
    for (std::size_t i = 0; i < state.arguments.size(); ++i) {
        Either<double> value = state.argumentValue(i);
        if (!value) return value;
        total *= value.value();
    }
    return total;
}

// Starts from the first value, so a single infinite value stays infinite.
template <typename Replaces>
Either<double> extreme(const EvaluationState& state, Replaces replaces) {
    // Reads argument 0 without checking the count, so a row using this must require at least one
    // argument.
    Either<double> first = state.argumentValue(0);
    if (!first) return first;
    double current = first.value();
    for (std::size_t i = 1; i < state.arguments.size(); ++i) {
        Either<double> value = state.argumentValue(i);
        if (!value) return value;
        // A comparison with NaN is false, so the place of a NaN matters: min(1, NaN) stays 1,
        // while min(NaN, 1) stays NaN. max works the same way.
        if (replaces(current, value.value())) current = value.value();
    }
    return current;
}

Either<double> average(const EvaluationState& state) {
    Either<double> total = sum(state);
    if (!total) return total;
    // The sum comes first, so values whose total overflows give an infinite average even if their
    // mean would fit. The division relies on at least one argument.
    return total.value() / static_cast<double>(state.arguments.size());
}

// The middle of the values in ascending order; NaN when a value is NaN, as it has no place in that order.
Either<double> median(const EvaluationState& state) {
    Either<std::vector<double>> values = allValues(state);
    if (!values) return values.error();
    std::vector<double>& list = values.value();
    // Must come before the sort: NaN breaks the strict ordering std::sort requires, and the
    // behaviour would be undefined.
    if (std::any_of(list.begin(), list.end(), [](double v) { return std::isnan(v); })) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    std::sort(list.begin(), list.end());
    const std::size_t n = list.size();
    // With three values this is index 1, the second smallest.
    if (n % 2 == 1) return list[n / 2];
    // For 4, 1, 3, 2 the sorted list has 2 and 3 at indexes 1 and 2, giving 2.5. With n = 0 the
    // index n / 2 - 1 would wrap around; the row's minimum of two arguments rules that out.
    return (list[n / 2 - 1] + list[n / 2]) * 0.5;
}

// Population standard deviation around the average of the same values.
Either<double> stddev(const EvaluationState& state) {
    // The mean has to be complete before any deviation can be taken, so the arguments are gone
    // through twice.
    Either<double> mean = average(state);
    if (!mean) return mean;
    double total = 0;
    for (std::size_t i = 0; i < state.arguments.size(); ++i) {
        Either<double> value = state.argumentValue(i);
        if (!value) return value;
        const double deviation = mean.value() - value.value();
        total += deviation * deviation;
    }
    // Divides by the count, not the count less one: for 2 and 4 the mean is 3, the squares add up
    // to 2, and the result is 1.
    return std::sqrt(total / static_cast<double>(state.arguments.size()));
}

}  // namespace

std::vector<FunctionPtr> statisticsFunctions() {
    // count is lazy and looks at the number of arguments alone, so it accepts none, giving 0, and
    // counts an argument whose evaluation would fail.
    return {
        strictRow({"sum", "\u2211"}, ArgumentCount::atLeast(1), sum),
        strictRow({"product", "\u220F"}, ArgumentCount::atLeast(1), product),
        lazyRow(
            {"count"}, ArgumentCount::any(),
            [](const EvaluationState& state) -> Either<double> { return static_cast<double>(state.arguments.size()); }),
        strictRow(
            {"min"}, ArgumentCount::atLeast(1),
            [](const EvaluationState& state) { return extreme(state, [](double c, double v) { return v < c; }); }),
        strictRow(
            {"max"}, ArgumentCount::atLeast(1),
            [](const EvaluationState& state) { return extreme(state, [](double c, double v) { return c <= v; }); }),
        strictRow({"average", "avg", "mean"}, ArgumentCount::atLeast(1), average),
        strictRow({"median"}, ArgumentCount::atLeast(2), median),
        strictRow({"stddev"}, ArgumentCount::atLeast(2), stddev),
    };
}

}  // namespace zentaro::engine::builtin
