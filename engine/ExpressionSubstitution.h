// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Expression.h"
#include "engine/Substitution.h"

namespace zentaro::engine {

// An expression tree standing as the value of a variable.
class ExpressionSubstitution final : public Substitution {
public:
    explicit ExpressionSubstitution(ExpressionPtr tree);

    using Substitution::simplified;
    using Substitution::substitutionValue;
    Either<double> substitutionValue(const Evaluator& evaluator, const SubstitutionMap& substitutions) const override;
    // The simplified tree.
    SubstitutionPtr simplified(const Evaluator& evaluator, const SubstitutionMap& substitutions) const override;
    ExpressionPtr expression() const override { return tree_; }

private:
    ExpressionPtr tree_;
};

SubstitutionPtr expressionSubstitution(ExpressionPtr tree);

}  // namespace zentaro::engine
