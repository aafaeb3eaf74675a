// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Function.h"

#include "engine/EvaluationState.h"

#include <algorithm>

namespace zentaro::engine {
namespace {

// Sets up a function's names and its calling rules, and guards the call itself. The constructors
// that take a list drop repeated names while keeping the first occurrence, so {"a", "b", "a"}
// becomes {"a", "b"}. Only the constructor with an ArgumentCount makes call() check the number of
// arguments before it runs the implementation.
std::vector<std::string> withoutDuplicates(std::vector<std::string> names) {
    std::vector<std::string> kept;
    for (std::string& name : names) {
        if (std::find(kept.begin(), kept.end(), name) == kept.end()) kept.push_back(std::move(name));
    }
    return kept;
}

}  // namespace

// Leaves the argument count unset and the use at onDemand, so the implementation has to judge its
// own arguments.
Function::Function(std::string name, Implementation implementation)
    : names_{std::move(name)}, implementation_(std::move(implementation)) {}

Function::Function(std::vector<std::string> names, Implementation implementation)
    : names_(withoutDuplicates(std::move(names))), implementation_(std::move(implementation)) {}

Function::Function(std::vector<std::string> names, ArgumentCount count, ArgumentUse use, Implementation implementation,
                   ValuesImplementation values)
    : names_(withoutDuplicates(std::move(names))),
      implementation_(std::move(implementation)),
      values_(values),
      argumentCount_(count),
      argumentUse_(use) {}

Either<double> Function::call(const EvaluationState& state) const {
    // With between(1, 2), three arguments end here with an error over the whole call. Code that
    // runs evaluator() directly skips this check.
    if (argumentCount_ && !argumentCount_->accepts(state.arguments.size())) {
        return MathParserError(MathParserError::Kind::invalidArguments, state.expressionRange);
    }
    return implementation_(state);
}

}  // namespace zentaro::engine
