// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/BuiltInSupport.h"

#include <cmath>

namespace zentaro::engine::builtin {

// Builds the rows for basic arithmetic, powers, roots, logarithms and rounding. Each caller gets a
// fresh list, in which the random and percent rows come from their own builders. The lambdas
// capture nothing, so unaryRow and binaryRow can also give them a values form; a capture would
// drop that form without an error.
std::vector<FunctionPtr> arithmeticFunctions() {
    using S = const EvaluationState&;
    // Outside division and nthroot, the lambdas here hand back what the C++ library returns, not
    // an error: mod(5, 0) and sqrt(-1) are NaN. mod takes the sign of its left operand, so mod(-7,
    // 3) is -1. factorial accepts fractions and becomes infinite from 171 on.
    return {
        binaryRow({"add"}, [](S, double a, double b) -> Either<double> { return a + b; }),
        binaryRow({"subtract"}, [](S, double a, double b) -> Either<double> { return a - b; }),
        // Implicit multiplication is found through this lower-case alias by case-insensitive sets only.
        binaryRow({"multiply", "implicitmultiply"}, [](S, double a, double b) -> Either<double> { return a * b; }),
        binaryRow({"divide"},
                  [](S state, double a, double b) -> Either<double> {
                      // Catches -0 and 0/0 too, which would otherwise give an infinity or NaN.
                      if (b == 0) return divideByZero(state);
                      return a / b;
                  }),
        binaryRow({"mod", "modulo"}, [](S, double a, double b) -> Either<double> { return std::fmod(a, b); }),
        unaryRow({"negate"}, [](S, double x) -> Either<double> { return -x; }),
        unaryRow({"factorial"}, [](S, double x) -> Either<double> { return std::tgamma(x + 1); }),
        binaryRow({"pow"}, [](S, double a, double b) -> Either<double> { return std::pow(a, b); }),
        unaryRow({"sqrt"}, [](S, double x) -> Either<double> { return std::sqrt(x); }),
        unaryRow({"cuberoot"}, [](S, double x) -> Either<double> { return std::cbrt(x); }),
        binaryRow({"nthroot"},
                  [](S state, double a, double b) -> Either<double> {
                      if (b == 0) return divideByZero(state);
                      // A negative radicand has a real root when the degree is an odd integer, of either sign.
                      const double parity = std::fmod(b, 2);
                      // fmod keeps the sign of b, hence the two parities: degree 3 gives 1 and
                      // turns -8 into -2, degree -3 gives -1 and turns it into -0.5.
                      if (a < 0 && (parity == 1 || parity == -1)) return -std::pow(-a, 1 / b);
                      // A negative radicand with another degree depends on 1 / b: -4 with degree 2
                      // is NaN.
                      return std::pow(a, 1 / b);
                  }),
        randomFunction(),
        unaryRow({"abs"}, [](S, double x) -> Either<double> { return std::fabs(x); }),
        percentFunction(),
        unaryRow({"log"}, [](S, double x) -> Either<double> { return std::log10(x); }),
        unaryRow({"ln"}, [](S, double x) -> Either<double> { return std::log(x); }),
        unaryRow({"log2"}, [](S, double x) -> Either<double> { return std::log2(x); }),
        unaryRow({"exp"}, [](S, double x) -> Either<double> { return std::exp(x); }),
    };
}

std::vector<FunctionPtr> roundingFunctions() {
    using S = const EvaluationState&;
    // The rows differ below zero: -2.5 gives -2 for ceil, -3 for floor and -2 for trunc.
    return {
        unaryRow({"ceil"}, [](S, double x) -> Either<double> { return std::ceil(x); }),
        unaryRow({"floor"}, [](S, double x) -> Either<double> { return std::floor(x); }),
        // Toward zero, as its name says; floor keeps rounding toward minus infinity.
        unaryRow({"trunc"}, [](S, double x) -> Either<double> { return std::trunc(x); }),
    };
}

}  // namespace zentaro::engine::builtin
