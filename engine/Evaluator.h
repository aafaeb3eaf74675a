// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Either.h"
#include "engine/EvaluatorHooks.h"
#include "engine/Expression.h"
#include "engine/Function.h"
#include "engine/FunctionRegistrationError.h"
#include "engine/FunctionSet.h"
#include "engine/Substitution.h"

#include <memory>
#include <optional>
#include <string_view>

namespace zentaro::engine {

// Computes the double value of an expression tree. Copies share the function set; the angle unit and the
// hooks are copied.
class Evaluator {
public:
    enum class AngleMode { radians, degrees };

    // A new function set holding the built-ins, radians, no hooks.
    explicit Evaluator(bool caseSensitive = false);

    // The process-wide evaluator (case-insensitive); each call yields a copy sharing its function set.
    static Evaluator defaultEvaluator();

    const std::shared_ptr<FunctionSet>& functionSet() const { return functionSet_; }

    AngleMode angleMeasurementMode = AngleMode::radians;
    std::shared_ptr<FunctionOverrider> functionOverrider;
    std::shared_ptr<FunctionResolver> functionResolver;
    std::shared_ptr<VariableResolver> variableResolver;

    // The value of the tree, or the first error met. Trees of any depth are evaluated without deep recursion.
    Either<double> evaluate(const Expression& expression,
                            const SubstitutionMap& substitutions = SubstitutionMap::none()) const;

    [[nodiscard]] std::optional<FunctionRegistrationError> registerFunction(const Function& function) {
        return functionSet_->registerFunction(function);
    }
    [[nodiscard]] std::optional<FunctionRegistrationError> registerAlias(std::string_view alias,
                                                                         std::string_view forFunctionName) {
        return functionSet_->registerAlias(alias, forFunctionName);
    }

private:
    friend class EvaluationWalk;

    std::shared_ptr<FunctionSet> functionSet_;
};

}  // namespace zentaro::engine
