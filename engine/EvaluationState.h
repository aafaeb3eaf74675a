// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/CharacterRange.h"
#include "engine/Either.h"
#include "engine/Expression.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace zentaro::engine {

class Evaluator;
class SubstitutionMap;

// What a function's implementation receives for one call: the call's range, its argument nodes (not
// evaluated), the substitutions and the evaluator in use.
class EvaluationState {
public:
    // A state for the function node `call`; its arguments are evaluated on demand.
    EvaluationState(const Expression& call, const SubstitutionMap& substitutionsInUse, const Evaluator& evaluatorInUse)
        : expressionRange(call.range()),
          arguments(call.kind().arguments()),
          substitutions(substitutionsInUse),
          evaluator(evaluatorInUse),
          call_(&call) {}

    const CharacterRange expressionRange;
    const std::vector<ExpressionPtr>& arguments;
    const SubstitutionMap& substitutions;
    const Evaluator& evaluator;

    // The function node being evaluated.
    const Expression& node() const { return *call_; }

    // The value of argument `index`: computed by the evaluator before the call when the function asked for
    // that, a number argument's double, or else evaluated now with the state's evaluator and substitutions.
    Either<double> argumentValue(std::size_t index) const;

    // The function node whose arguments the evaluator was computing when it came to this call, if any.
    const Expression* enclosingCall() const { return enclosingCall_; }
    // The value of the enclosing call's argument `index` when the evaluator has already computed it.
    std::optional<double> computedArgumentOfEnclosingCall(std::size_t index) const {
        if (enclosingValues_ == nullptr || index >= enclosingComputed_) return std::nullopt;
        return enclosingValues_[index];
    }

private:
    friend class EvaluationWalk;
    friend class CompiledExpression;  // the benchmark's compiled trees (bench/)
    friend class QuickTextEvaluation;

    // A call that has no node: its arguments are `argumentShape` (only their number is used), all computed.
    EvaluationState(const std::vector<ExpressionPtr>& argumentShape, const SubstitutionMap& substitutionsInUse,
                    const Evaluator& evaluatorInUse)
        : expressionRange{},
          arguments(argumentShape),
          substitutions(substitutionsInUse),
          evaluator(evaluatorInUse),
          call_(nullptr) {}

    const Expression* call_;
    const double* precomputed_ = nullptr;
    const Expression* enclosingCall_ = nullptr;
    const double* enclosingValues_ = nullptr;
    std::size_t enclosingComputed_ = 0;
};

}  // namespace zentaro::engine
