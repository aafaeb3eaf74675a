// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/BuiltInSupport.h"

namespace zentaro::engine::builtin {
namespace {

// Supplies the named constants as functions that take no arguments and ignore the evaluation
// state. The lambda captures its value, and no values form is handed to strictRow.
FunctionPtr constantRow(std::vector<std::string> names, double value) {
    return strictRow(std::move(names), ArgumentCount::exactly(0),
                     [value](const EvaluationState&) -> Either<double> { return value; });
}

}  // namespace

std::vector<FunctionPtr> constantFunctions() {
    // Names in one row are aliases for the same number, so tau_2 is pi, half of tau. true and
    // false are plain 1 and 0, the numbers the logical rows return.
    return {
        constantRow({"true", "yes"}, 1),
        constantRow({"false", "no"}, 0),
        constantRow({"phi", "\u03D5"}, 1.618033988749895),
        constantRow({"pi", "\u03C0", "tau_2"}, 3.141592653589793),
        constantRow({"pi_2", "tau_4"}, 1.5707963267948966),
        constantRow({"pi_4", "tau_8"}, 0.7853981633974483),
        constantRow({"tau", "\u03C4"}, 6.283185307179586),
        constantRow({"sqrt2"}, 1.4142135623730951),
        constantRow({"e"}, 2.718281828459045),
        constantRow({"log2e"}, 1.4426950408889634),
        constantRow({"log10e"}, 0.4342944819032518),
        constantRow({"ln2"}, 0.6931471805599453),
        constantRow({"ln10"}, 2.302585092994046),
    };
}

}  // namespace zentaro::engine::builtin
