// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Evaluator.h"
#include "engine/Expression.h"
#include "engine/Substitution.h"

namespace zentaro::engine {

// A new tree in which every subtree that can be evaluated has been replaced by its value, and every variable
// whose substitution simplifies to a tree by that tree. Never fails: a subtree whose evaluation fails stays
// as it is. The input tree is left unchanged.
ExpressionPtr simplify(const Expression& expression, const SubstitutionMap& substitutions, const Evaluator& evaluator);

}  // namespace zentaro::engine
