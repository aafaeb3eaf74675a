// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/BuiltInSupport.h"

#include <cstdlib>

namespace zentaro::engine::builtin {

// random(), random(upper), random(lower, upper): drawn from the process's drand48 sequence, never seeded here,
// so every process starts the same sequence.
FunctionPtr randomFunction() {
    return strictRow({"random"}, ArgumentCount::between(0, 2), [](const EvaluationState& state) -> Either<double> {
        double lower = 0;
        double upper = 1;
        const std::size_t count = state.arguments.size();
        if (count == 1) {
            Either<double> a = state.argumentValue(0);
            if (!a) return a;
            upper = a.value();
            if (!(upper > 0)) return invalidArguments(state);
        } else if (count == 2) {
            Either<double> a = state.argumentValue(0);
            if (!a) return a;
            Either<double> b = state.argumentValue(1);
            if (!b) return b;
            lower = a.value();
            upper = b.value();
            if (!(lower < upper)) return invalidArguments(state);
        }
        const double u = drand48();
        return lower + u * (upper - lower);
    });
}

}  // namespace zentaro::engine::builtin
