// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Either.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::engine {

class EvaluationState;
class Function;
using FunctionPtr = std::shared_ptr<const Function>;

// How many arguments a function accepts, both ends included.
struct ArgumentCount {
    std::size_t minimum = 0;
    std::size_t maximum = std::numeric_limits<std::size_t>::max();

    static constexpr ArgumentCount exactly(std::size_t count) { return {count, count}; }
    static constexpr ArgumentCount atLeast(std::size_t count) {
        return {count, std::numeric_limits<std::size_t>::max()};
    }
    static constexpr ArgumentCount between(std::size_t minimum, std::size_t maximum) { return {minimum, maximum}; }
    static constexpr ArgumentCount any() { return {}; }

    constexpr bool accepts(std::size_t count) const { return count >= minimum && count <= maximum; }
};

// A named implementation the evaluator calls for a function node. The implementation receives the call's
// state and evaluates the argument nodes it needs itself.
class Function {
public:
    using Implementation = std::function<Either<double>(const EvaluationState&)>;
    // The same computation for a call whose argument values are all known: called with them directly, without
    // the implementation's own reading of its arguments. A built-in row of fixed arity has one.
    using ValuesImplementation = Either<double> (*)(const EvaluationState&, const double* values);

    // When the implementation needs its arguments.
    enum class ArgumentUse {
        // Evaluates what it needs, when it needs it (lazy functions, and every function a caller registers).
        onDemand,
        // Needs every argument's value, each once and left to right, before anything else it does can fail
        // or have an effect; the evaluator computes them beforehand, without recursion.
        allFirst,
    };

    Function(std::string name, Implementation implementation);
    Function(std::vector<std::string> names, Implementation implementation);
    // A function whose argument count is checked before the implementation runs (a wrong count raises
    // invalidArguments over the call's range before any argument is evaluated).
    Function(std::vector<std::string> names, ArgumentCount count, ArgumentUse use, Implementation implementation,
             ValuesImplementation values = nullptr);

    // Every name the function is called by, each once, in the order first given.
    const std::vector<std::string>& names() const { return names_; }
    const Implementation& evaluator() const { return implementation_; }
    // Null when the function has no such form.
    ValuesImplementation valuesEvaluator() const { return values_; }
    const std::optional<ArgumentCount>& argumentCount() const { return argumentCount_; }
    ArgumentUse argumentUse() const { return argumentUse_; }

    // Checks the argument count, then runs the implementation.
    Either<double> call(const EvaluationState& state) const;

    // The built-ins in registration order, created once per process.
    static const std::vector<FunctionPtr>& standardFunctions();
    // The built-in whose first name is `firstName` ("add", "pi", "l_if"); null when there is none.
    static const FunctionPtr& standardFunction(std::string_view firstName);

private:
    std::vector<std::string> names_;
    Implementation implementation_;
    ValuesImplementation values_ = nullptr;
    std::optional<ArgumentCount> argumentCount_;
    ArgumentUse argumentUse_ = ArgumentUse::onDemand;
};

}  // namespace zentaro::engine
