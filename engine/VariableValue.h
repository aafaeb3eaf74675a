// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Either.h"

namespace zentaro::engine {

class Evaluator;
class Expression;
class SubstitutionMap;

// The value of a variable node: its substitution (a cycle back to itself has none), else the evaluator's
// variable resolver, else unknownVariable over the node.
Either<double> variableValue(const Evaluator& evaluator, const Expression& node, const SubstitutionMap& substitutions);

}  // namespace zentaro::engine
