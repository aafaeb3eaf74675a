// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ExpressionSubstitution.h"

#include "engine/Evaluator.h"
#include "engine/ProgramDefect.h"
#include "engine/Simplify.h"

namespace zentaro::engine {

// Lets an expression tree serve as a variable's value, evaluated or simplified with the evaluator
// and substitutions the caller passes in. The constructor reports a null tree as a program defect,
// and the other methods rely on that when they dereference tree_.
ExpressionSubstitution::ExpressionSubstitution(ExpressionPtr tree) : tree_(std::move(tree)) {
    if (!tree_) programDefect("Missing expression for substitution");
}

Either<double> ExpressionSubstitution::substitutionValue(const Evaluator& evaluator,
                                                         const SubstitutionMap& substitutions) const {
    // Variables inside the tree are looked up in the same map, which is how a variable can lead
    // back to itself; the guard in variableValue catches that.
    return evaluator.evaluate(*tree_, substitutions);
}

SubstitutionPtr ExpressionSubstitution::simplified(const Evaluator& evaluator,
                                                   const SubstitutionMap& substitutions) const {
    // Builds a new substitution and leaves this one unchanged.
    return std::make_shared<ExpressionSubstitution>(simplify(*tree_, substitutions, evaluator));
}

SubstitutionPtr expressionSubstitution(ExpressionPtr tree) {
    return std::make_shared<ExpressionSubstitution>(std::move(tree));
}

}  // namespace zentaro::engine
