// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Either.h"
#include "engine/Evaluator.h"
#include "engine/Expression.h"
#include "engine/Substitution.h"

#include <cstdint>
#include <vector>

namespace zentaro::engine {

class Function;

// The benchmark's measure of what preparing a tree could gain over walking it; no program evaluates this way.
// It lives in the engine's namespace for the evaluation state it builds, as the evaluator does.
// A tree prepared for many evaluations: each function node is looked up once and the nodes are laid out in
// the order the evaluator visits them, so an evaluation is one pass over a flat program. It gives exactly the
// values and errors of `Evaluator::evaluate` on the tree. Trees the program cannot stand for (an evaluator
// with a function overrider, a function name the set does not know yet) are evaluated by the walk itself; so
// are the arguments of lazy functions, which evaluate them on demand.
class CompiledExpression {
public:
    // The evaluator is copied: its hooks as they are now, its function set shared.
    CompiledExpression(ExpressionPtr expression, const Evaluator& evaluator);

    Either<double> evaluate(const SubstitutionMap& substitutions = SubstitutionMap::none()) const;

    const ExpressionPtr& expression() const { return expression_; }
    // Whether evaluation goes through the program (false: through the evaluator's walk).
    bool isCompiled() const { return !byWalk_; }

private:
    // The arithmetic of the built-ins, computed in place; "…Number" takes its right operand from the step.
    enum class Operation : std::uint8_t {
        number,
        variable,
        add,
        subtract,
        multiply,
        divide,
        power,
        negate,
        addNumber,
        subtractNumber,
        multiplyNumber,
        divideNumber,
        powerNumber,
        call,
        callOnDemand
    };

    // One node. Calls find their argument values on top of the stack; `enclosingBase` is where the values of
    // the call enclosing this node start (none: -1), which is what a function may ask its state for.
    struct Step {
        Operation operation;
        // A call whose implementation is not a built-in: it may change what the variables stand for.
        bool runsCallerCode = false;
        std::uint32_t argumentCount = 0;  // of a call; the name's slot of a variable
        std::int64_t enclosingBase = -1;
        double number = 0;
        const Expression* node = nullptr;
        const Function* function = nullptr;
        const Expression* enclosingCall = nullptr;
    };

    void compile();
    Either<double> run(double* stack, const SubstitutionMap& substitutions) const;

    ExpressionPtr expression_;
    Evaluator evaluator_;
    std::vector<Step> program_;
    std::size_t stackSize_ = 0;
    std::size_t variableSlots_ = 0;  // one per distinct variable name
    bool byWalk_ = false;
};

}  // namespace zentaro::engine
