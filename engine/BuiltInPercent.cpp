// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/BuiltInSupport.h"

namespace zentaro::engine::builtin {

// x% is x / 100, except as the right operand of an addition or subtraction, where it is that share of the
// left operand: 50+10% is 55, 50-10% is 45.
FunctionPtr percentFunction() {
    return strictRow({"percent"}, ArgumentCount::exactly(1), [](const EvaluationState& state) -> Either<double> {
        Either<double> x = state.argumentValue(0);
        if (!x) return x;
        const double share = x.value() / 100;
        const ExpressionPtr call = state.arguments[0]->parent();
        if (!call) return share;
        const ExpressionPtr context = call->parent();
        if (!context || !context->kind().isFunction()) return share;
        const std::string& name = context->kind().name();
        const std::vector<ExpressionPtr>& operands = context->kind().arguments();
        if ((name != "add" && name != "subtract") || operands.size() < 2 || operands[1] != call) return share;
        // The evaluator computed the left operand just before coming here; evaluating it again would cost
        // time exponential in the number of chained percentages.
        if (state.enclosingCall() == context.get() && &state.node() == call.get()) {
            if (const auto base = state.computedArgumentOfEnclosingCall(0)) return share * *base;
        }
        Either<double> base = state.evaluator.evaluate(*operands[0], state.substitutions);
        if (!base) return base;
        return share * base.value();
    });
}

}  // namespace zentaro::engine::builtin
