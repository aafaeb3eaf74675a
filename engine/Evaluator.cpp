// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Evaluator.h"

#include "engine/Cancellation.h"
#include "engine/EvaluationNesting.h"
#include "engine/EvaluationState.h"
#include "engine/VariableValue.h"

#include <memory>
#include <optional>
#include <vector>

namespace zentaro::engine {
namespace {

// A function node whose arguments are being computed before its implementation runs.
struct PendingCall {
    const Expression* call;
    const Function* function;
    std::size_t valueBase;  // where its argument values start on the value stack
    std::size_t next;       // the next argument to compute
};

struct WalkStacks {
    std::vector<PendingCall> frames;
    std::vector<double> values;
};

// One set of stacks per nesting level and thread, reused from one evaluation to the next.
WalkStacks& stacksForDepth(int depth) {
    // An outer evaluation keeps references to its stacks while deeper ones grow the pool. Holding
    // each set through a unique_ptr keeps its address fixed when the vector reallocates.
    thread_local std::vector<std::unique_ptr<WalkStacks>> pool;
    while (pool.size() < static_cast<std::size_t>(depth)) pool.push_back(std::make_unique<WalkStacks>());
    // Depth counts from 1, so depth 1 takes entry 0; a depth of 0 would index out of range.
    return *pool[static_cast<std::size_t>(depth) - 1];
}

// Beyond this many entries a stack is released after use rather than kept for the next evaluation.
constexpr std::size_t keptStackCapacity = 1 << 14;

}  // namespace

// Evaluates a tree post-order with explicit stacks. Arguments of functions that need all of them first are
// computed on the value stack; everything else (lazy functions, hooks, substitutions) is called as it comes
// and may evaluate further through the evaluator, one nesting level deeper.
class EvaluationWalk {
public:
    EvaluationWalk(const Evaluator& evaluator, const SubstitutionMap& substitutions, WalkStacks& stacks)
        : evaluator_(evaluator), substitutions_(substitutions), frames_(stacks.frames), values_(stacks.values) {
        // The pooled stacks may still hold the result of the last evaluation, or frames left
        // behind when it ended with an error.
        frames_.clear();
        values_.clear();
    }

    ~EvaluationWalk() {
        if (frames_.capacity() > keptStackCapacity) std::vector<PendingCall>().swap(frames_);
        if (values_.capacity() > keptStackCapacity) std::vector<double>().swap(values_);
    }

    EvaluationWalk(const EvaluationWalk&) = delete;
    EvaluationWalk& operator=(const EvaluationWalk&) = delete;

    Either<double> run(const Expression& root) {
        if (auto error = visit(root)) return *std::move(error);
        while (!frames_.empty()) {
            checkCancellation();
            PendingCall& top = frames_.back();
            const std::vector<ExpressionPtr>& arguments = top.call->kind().arguments();
            if (top.next < arguments.size()) {
                // next is advanced before visit, because visit may push a frame, and a
                // reallocation of frames_ would leave top dangling.
                const Expression& argument = *arguments[top.next++];
                if (argument.kind().isNumber()) {
                    values_.push_back(argument.kind().numberValue());
                } else if (auto error = visit(argument)) {
                    return *std::move(error);
                }
                continue;
            }
            const PendingCall done = top;
            EvaluationState state(*done.call, substitutions_, evaluator_);
            // The arguments lie side by side from valueBase. The pointer holds during the call
            // because a nested evaluation works on the stacks of another level.
            state.precomputed_ = values_.data() + done.valueBase;
            // The enclosing call is the frame below this one, and its finished arguments end where
            // this call's begin. In max(1, 2, f(3)), with both functions using allFirst, values_
            // is [1, 2, 3], f starts at 2 and max at 0, so the state reports 2 computed values.
            if (frames_.size() >= 2) enclose(state, frames_[frames_.size() - 2], done.valueBase);
            Either<double> result = done.function->evaluator()(state);
            if (!result) return result.error();
            // Replaces the arguments by the single result: [1, 2, 3] with base 2 becomes [1, 2,
            // r], so the enclosing frame finds one value per argument.
            values_.resize(done.valueBase);
            values_.push_back(result.value());
            frames_.pop_back();
        }
        return values_.back();
    }

    // Reads the value stack when the arguments were computed beforehand. Otherwise an argument
    // that is not a plain number is evaluated anew on each request, so a lazy function that asks
    // twice pays twice.
    static Either<double> argumentValue(const EvaluationState& state, std::size_t index) {
        if (index >= state.arguments.size()) {
            return MathParserError(MathParserError::Kind::invalidArguments, state.expressionRange);
        }
        if (state.precomputed_ != nullptr) return state.precomputed_[index];
        const Expression& argument = *state.arguments[index];
        if (argument.kind().isNumber()) return argument.kind().numberValue();
        return state.evaluator.evaluate(argument, state.substitutions);
    }

private:
    void enclose(EvaluationState& state, const PendingCall& enclosing, std::size_t computedEnd) const {
        state.enclosingCall_ = enclosing.call;
        // Points into values_, so it is good only until that stack next grows; the states made
        // here are used up before their result is pushed.
        state.enclosingValues_ = values_.data() + enclosing.valueBase;
        state.enclosingComputed_ = computedEnd - enclosing.valueBase;
    }

    // Pushes the node's value, or a frame that will compute it; or gives the error that ends the evaluation.
    std::optional<MathParserError> visit(const Expression& node) {
        const ExpressionKind& kind = node.kind();
        switch (kind.kindCase()) {
        case ExpressionKind::Case::number:
            values_.push_back(kind.numberValue());
            return std::nullopt;
        case ExpressionKind::Case::variable:
            return push(engine::variableValue(evaluator_, node, substitutions_));
        case ExpressionKind::Case::function:
            return visitCall(node);
        }
        return std::nullopt;
    }

    std::optional<MathParserError> visitCall(const Expression& call) {
        const ExpressionKind& kind = call.kind();
        // Runs before the function set is consulted and before a frame exists, so an override also
        // covers names the set does not hold, and none of this call's arguments has been computed
        // yet.
        if (evaluator_.functionOverrider) {
            const EvaluationState state = stateOnDemand(call);
            Either<std::optional<double>> overridden =
                evaluator_.functionOverrider->valueOverriding(kind.name(), state);
            if (!overridden) return overridden.error();
            if (overridden.value()) {
                values_.push_back(*overridden.value());
                return std::nullopt;
            }
        }
        if (const Function* function = evaluator_.functionSet_->functionForName(kind.name())) {
            const std::size_t count = kind.arguments().size();
            const auto& rule = function->argumentCount();
            // A frame is pushed only when there are arguments and their count is accepted. Lazy
            // functions, empty argument lists and rejected counts go through function->call
            // instead, with arguments evaluated on demand.
            if (function->argumentUse() == Function::ArgumentUse::allFirst && count > 0 &&
                (!rule || rule->accepts(count))) {
                frames_.push_back(PendingCall{&call, function, values_.size(), 0});
                return std::nullopt;
            }
            return push(function->call(stateOnDemand(call)));
        }
        if (evaluator_.functionResolver) {
            const EvaluationState state = stateOnDemand(call);
            Either<std::optional<double>> resolved = evaluator_.functionResolver->valueForUnknownFunction(
                evaluator_.functionSet_->normalizedName(kind.name()), state);
            if (!resolved) return resolved.error();
            if (resolved.value()) {
                values_.push_back(*resolved.value());
                return std::nullopt;
            }
        }
        return MathParserError::unknownFunction(kind.name(), call.range());
    }

    EvaluationState stateOnDemand(const Expression& call) const {
        EvaluationState state(call, substitutions_, evaluator_);
        // The call has no frame of its own here, so the last frame is the enclosing one, and
        // everything from its base upwards is its finished arguments.
        if (!frames_.empty()) enclose(state, frames_.back(), values_.size());
        return state;
    }

    std::optional<MathParserError> push(Either<double> result) {
        if (!result) return result.error();
        values_.push_back(result.value());
        return std::nullopt;
    }

    const Evaluator& evaluator_;
    const SubstitutionMap& substitutions_;
    std::vector<PendingCall>& frames_;
    std::vector<double>& values_;
};

Either<double> variableValue(const Evaluator& evaluator, const Expression& node, const SubstitutionMap& substitutions) {
    const std::string& name = node.kind().name();
    // The substitution map goes first. Once it holds the name, an error from its value is final
    // and the resolver is not asked.
    if (const Substitution* substitution = substitutions.find(name)) {
        if (const auto number = substitution->number()) return *number;
        // Must live until substitutionValue returns, so that a nested lookup can notice it. With x
        // standing for y + 1 and y for x, the second lookup of x ends in the unknown variable
        // error.
        const SubstitutionGuard guard(substitutions, *substitution);
        // A value that leads back to its own variable has none.
        if (guard.isCycle()) return MathParserError::unknownVariable(name, node.range());
        return substitution->substitutionValue(evaluator, substitutions);
    }
    if (evaluator.variableResolver) {
        if (const auto value = evaluator.variableResolver->valueForUnknownVariable(name)) return *value;
    }
    return MathParserError::unknownVariable(name, node.range());
}

Either<double> EvaluationState::argumentValue(std::size_t index) const {
    return EvaluationWalk::argumentValue(*this, index);
}

Evaluator::Evaluator(bool caseSensitive) : functionSet_(std::make_shared<FunctionSet>(caseSensitive)) {}

Evaluator Evaluator::defaultEvaluator() {
    // Kept for the whole process and never taken apart: a short-lived command spends nothing on it at exit.
    static const Evaluator& evaluator = *new Evaluator(false);
    // The caller gets a copy: hooks and angle mode set on it stay with it, but a function
    // registered through it appears in the set shared with the other copies.
    return evaluator;
}

Either<double> Evaluator::evaluate(const Expression& expression, const SubstitutionMap& substitutions) const {
    if (expression.kind().isNumber()) return expression.kind().numberValue();
    const NestingGuard nesting;
    // The limit is on evaluations started inside others, not on the depth of the tree, since
    // nested allFirst calls stay within one walk.
    if (nesting.exceeded()) return MathParserError(MathParserError::Kind::invalidArguments, expression.range());
    EvaluationWalk walk(*this, substitutions, stacksForDepth(nesting.depth()));
    return walk.run(expression);
}

}  // namespace zentaro::engine
