// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Either.h"

#include <optional>
#include <string_view>

namespace zentaro::engine {

class EvaluationState;

// Asked first for every function node; a value replaces whatever the function set would compute.
class FunctionOverrider {
public:
    virtual ~FunctionOverrider() = default;
    // `functionName` as written in the node. No value: the evaluator goes on as usual.
    virtual Either<std::optional<double>> valueOverriding(std::string_view functionName,
                                                          const EvaluationState& state) = 0;
};

// Asked for functions the function set does not hold.
class FunctionResolver {
public:
    virtual ~FunctionResolver() = default;
    // `normalizedName` is lowercased when the function set is not case-sensitive.
    virtual Either<std::optional<double>> valueForUnknownFunction(std::string_view normalizedName,
                                                                  const EvaluationState& state) = 0;
};

// Asked for variables the substitution map does not hold.
class VariableResolver {
public:
    virtual ~VariableResolver() = default;
    virtual std::optional<double> valueForUnknownVariable(std::string_view name) = 0;
};

}  // namespace zentaro::engine
