// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/BuiltInSupport.h"

namespace zentaro::engine::builtin {
namespace {

using S = const EvaluationState&;

// As a truth value NaN counts as not 0.
double truth(bool value) { return value ? 1 : 0; }

}  // namespace

std::vector<FunctionPtr> logicalFunctions() {
    // NaN follows the C++ comparisons: l_eq(NaN, NaN) is 0 and l_neq is 1, while the four ordering
    // rows give 0. l_not(NaN) is 0, as NaN is not equal to 0.
    return {
        // Both operands are always evaluated.
        binaryRow({"l_and"}, [](S, double a, double b) -> Either<double> { return truth(a != 0 && b != 0); }),
        binaryRow({"l_or"}, [](S, double a, double b) -> Either<double> { return truth(a != 0 || b != 0); }),
        unaryRow({"l_not"}, [](S, double x) -> Either<double> { return truth(x == 0); }),
        binaryRow({"l_eq"}, [](S, double a, double b) -> Either<double> { return truth(a == b); }),
        binaryRow({"l_neq"}, [](S, double a, double b) -> Either<double> { return truth(!(a == b)); }),
        binaryRow({"l_lt"}, [](S, double a, double b) -> Either<double> { return truth(a < b); }),
        binaryRow({"l_gt"}, [](S, double a, double b) -> Either<double> { return truth(a > b); }),
        binaryRow({"l_ltoe"}, [](S, double a, double b) -> Either<double> { return truth(a <= b); }),
        binaryRow({"l_gtoe"}, [](S, double a, double b) -> Either<double> { return truth(a >= b); }),
        // Only the chosen branch is evaluated.
        lazyRow({"l_if", "if"}, ArgumentCount::exactly(3),
                [](S state) -> Either<double> {
                    // A lazy row gets no values beforehand, so the condition has to be asked for
                    // here.
                    Either<double> condition = state.argumentValue(0);
                    // An error in the condition ends the call before either branch is evaluated.
                    if (!condition) return condition;
                    // Argument 1 is the branch for true, argument 2 for false: if(0, 5, 7) is 7. A
                    // NaN condition takes argument 1. An error in the branch not chosen never
                    // surfaces, so if(1, 5, 1/0) is 5.
                    return state.argumentValue(condition.value() != 0 ? 1 : 2);
                }),
    };
}

}  // namespace zentaro::engine::builtin
