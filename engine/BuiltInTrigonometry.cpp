// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/BuiltInSupport.h"

#include <cmath>

namespace zentaro::engine::builtin {
namespace {

using S = const EvaluationState&;

// 1 / v, where v = 0 is a pole the row reports.
Either<double> reciprocal(S state, double v) {
    // Just an exact zero is a pole. The csc of 0 is an error, but the sine of the rounded pi is
    // about 1.2e-16, so csc of 180 degrees is a huge finite number.
    if (v == 0) return divideByZero(state);
    return 1 / v;
}

// The four functions from here on are 1 minus or plus a cosine or sine, with the angle converted
// by theta first: versin of 60 degrees is 1 - 0.5 = 0.5. They are named functions rather than
// lambdas so that half can take them as template arguments.
Either<double> versin(S state, double x) { return 1 - std::cos(theta(state, x)); }
Either<double> vercosin(S state, double x) { return 1 + std::cos(theta(state, x)); }
Either<double> coversin(S state, double x) { return 1 - std::sin(theta(state, x)); }
Either<double> covercosin(S state, double x) { return 1 + std::sin(theta(state, x)); }

// Half of another row, computed from the same state so that its rule and errors apply.
template <Either<double> (*Whole)(S, double)>
Either<double> half(S state, double x) {
    // Whole converts the angle itself, so x is passed on as it came; converting it here too would
    // apply the degree rule twice.
    Either<double> whole = Whole(state, x);
    if (!whole) return whole;
    return whole.value() * 0.5;
}

}  // namespace

std::vector<FunctionPtr> trigonometricFunctions() {
    // Circular rows pass their input through theta, and inverse ones their result through deg, so
    // both follow the evaluator's angle unit. A new row must convert on exactly one side. Rows
    // given a named function, versin to hacovercosin, hold a function pointer, which is no empty
    // type, so unaryRow gives them no values form.
    return {
        unaryRow({"sin"}, [](S state, double x) -> Either<double> { return std::sin(theta(state, x)); }),
        unaryRow({"cos"}, [](S state, double x) -> Either<double> { return std::cos(theta(state, x)); }),
        unaryRow({"tan"}, [](S state, double x) -> Either<double> { return std::tan(theta(state, x)); }),
        unaryRow({"asin", "sin\u207B\u00B9"},
                 [](S state, double x) -> Either<double> { return deg(state, std::asin(x)); }),
        unaryRow({"acos", "cos\u207B\u00B9"},
                 [](S state, double x) -> Either<double> { return deg(state, std::acos(x)); }),
        unaryRow({"atan", "tan\u207B\u00B9"},
                 [](S state, double x) -> Either<double> { return deg(state, std::atan(x)); }),
        binaryRow({"atan2"},
                  [](S state, double a, double b) -> Either<double> { return deg(state, std::atan2(a, b)); }),
        unaryRow({"csc"}, [](S state, double x) { return reciprocal(state, std::sin(theta(state, x))); }),
        unaryRow({"sec"}, [](S state, double x) { return reciprocal(state, std::cos(theta(state, x))); }),
        unaryRow({"cotan"}, [](S state, double x) { return reciprocal(state, std::tan(theta(state, x))); }),
        unaryRow({"acsc", "csc\u207B\u00B9"},
                 [](S state, double x) -> Either<double> {
                     // Tested before the division, as 1 / 0 would be infinite and asin would turn
                     // it into NaN instead of an error.
                     if (x == 0) return divideByZero(state);
                     // The inverse cosecant is the arcsine of the reciprocal: 2 gives asin(0.5),
                     // 30 degrees. For x strictly between -1 and 1 the reciprocal lies outside
                     // asin's domain and the result is NaN.
                     return deg(state, std::asin(1 / x));
                 }),
        unaryRow({"asec", "sec\u207B\u00B9"},
                 [](S state, double x) -> Either<double> {
                     if (x == 0) return divideByZero(state);
                     // As with acsc, but through the arccosine: 2 gives acos(0.5), 60 degrees, and
                     // an x strictly between -1 and 1 gives NaN.
                     return deg(state, std::acos(1 / x));
                 }),
        unaryRow({"acotan", "cotan\u207B\u00B9"},
                 [](S state, double x) -> Either<double> {
                     // atan would accept an infinite reciprocal and return a quarter turn; this
                     // check makes 0 an error instead.
                     if (x == 0) return divideByZero(state);
                     // The result keeps the sign of x and stays within a quarter turn of 0: -1
                     // gives -45 degrees, not 135.
                     return deg(state, std::atan(1 / x));
                 }),
        // Hyperbolic rows never convert angles.
        unaryRow({"sinh"}, [](S, double x) -> Either<double> { return std::sinh(x); }),
        unaryRow({"cosh"}, [](S, double x) -> Either<double> { return std::cosh(x); }),
        unaryRow({"tanh"}, [](S, double x) -> Either<double> { return std::tanh(x); }),
        unaryRow({"asinh", "sinh\u207B\u00B9"}, [](S, double x) -> Either<double> { return std::asinh(x); }),
        unaryRow({"acosh", "cosh\u207B\u00B9"}, [](S, double x) -> Either<double> { return std::acosh(x); }),
        unaryRow({"atanh", "tanh\u207B\u00B9"}, [](S, double x) -> Either<double> { return std::atanh(x); }),
        unaryRow({"csch"}, [](S state, double x) { return reciprocal(state, std::sinh(x)); }),
        unaryRow({"sech"}, [](S state, double x) { return reciprocal(state, std::cosh(x)); }),
        unaryRow({"cotanh"}, [](S state, double x) { return reciprocal(state, std::tanh(x)); }),
        unaryRow({"acsch", "csch\u207B\u00B9"},
                 [](S state, double x) -> Either<double> {
                     if (x == 0) return divideByZero(state);
                     // asinh takes any real number, so 0 is the one finite input that needs
                     // special treatment.
                     return std::asinh(1 / x);
                 }),
        unaryRow({"asech", "sech\u207B\u00B9"},
                 [](S state, double x) -> Either<double> {
                     if (x == 0) return divideByZero(state);
                     // acosh needs at least 1, so x has to be above 0 and at most 1; a negative or
                     // larger x gives NaN.
                     return std::acosh(1 / x);
                 }),
        unaryRow({"acotanh", "cotanh\u207B\u00B9"},
                 [](S state, double x) -> Either<double> {
                     if (x == 0) return divideByZero(state);
                     // atanh is finite strictly between -1 and 1, so x must lie beyond 1 or -1. At
                     // exactly 1 or -1 the result is infinite, and closer to 0 it is NaN.
                     return std::atanh(1 / x);
                 }),
        unaryRow({"versin", "vers", "ver"}, versin),
        unaryRow({"vercosin", "vercos"}, vercosin),
        unaryRow({"coversin", "cvs"}, coversin),
        unaryRow({"covercosin"}, covercosin),
        unaryRow({"haversin"}, half<versin>),
        unaryRow({"havercosin"}, half<vercosin>),
        unaryRow({"hacoversin"}, half<coversin>),
        unaryRow({"hacovercosin"}, half<covercosin>),
        unaryRow({"exsec"},
                 [](S state, double x) -> Either<double> {
                     // The cosine is kept so that the pole test and the division use the same
                     // value: 60 degrees gives 1 / 0.5 - 1, which is 1.
                     const double c = std::cos(theta(state, x));
                     if (c == 0) return divideByZero(state);
                     return 1 / c - 1;
                 }),
        unaryRow({"excsc"},
                 [](S state, double x) -> Either<double> {
                     // The same with the sine: 30 degrees gives 1, and 0 is a pole.
                     const double s = std::sin(theta(state, x));
                     if (s == 0) return divideByZero(state);
                     return 1 / s - 1;
                 }),
        unaryRow({"crd", "chord"},
                 [](S state, double x) -> Either<double> {
                     // Halves the angle after theta has put it in radians, so the rule is the same
                     // for both units. A chord of the unit circle is twice the sine of half its
                     // angle: 60 degrees gives 0.5 + 0.5 = 1.
                     const double s = std::sin(theta(state, x) * 0.5);
                     return s + s;
                 }),
        // Conversions that hold whatever the angle unit.
        unaryRow({"dtor"}, [](S, double x) -> Either<double> { return (x / 180) * pi; }),
        unaryRow({"rtod"}, [](S, double x) -> Either<double> { return (x / pi) * 180; }),
    };
}

}  // namespace zentaro::engine::builtin
