// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/CompiledExpression.h"

#include "engine/EvaluationNesting.h"
#include "engine/EvaluationState.h"
#include "engine/Function.h"
#include "engine/VariableValue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string_view>
#include <unordered_set>

namespace zentaro::engine {
namespace {

// Lays an expression tree out as a flat list of steps and runs that list over a stack of doubles,
// to give what the evaluator's walk gives. The constructor compiles once, keeping its own list of
// open calls instead of recursing; `evaluate` then chooses between the walk, a lone number and
// `run`. `compile` also leaves the stack size and the number of variable slots that `run` sizes
// its storage by. The built-in functions gathered here let `compile` recognise arithmetic by
// pointer and mark the calls after which `run` must drop its cached variable values.
struct StandardArithmetic {
    const Function* add = Function::standardFunction("add").get();
    const Function* subtract = Function::standardFunction("subtract").get();
    const Function* multiply = Function::standardFunction("multiply").get();
    const Function* divide = Function::standardFunction("divide").get();
    const Function* negate = Function::standardFunction("negate").get();
    const Function* power = Function::standardFunction("pow").get();
    const Function* percent = Function::standardFunction("percent").get();
    std::unordered_set<const Function*> all = [] {
        std::unordered_set<const Function*> functions;
        for (const FunctionPtr& function : Function::standardFunctions()) functions.insert(function.get());
        return functions;
    }();
};

// Built on the first call and shared from then on. It holds raw pointers, so the standard
// functions must stay alive as long as it is used.
const StandardArithmetic& standardArithmetic() {
    static const StandardArithmetic functions;
    return functions;
}

// Whether a call may run code of the caller's (which could change the substitutions): functions the caller
// registered, and every function that evaluates parts of the tree itself.
bool mayRunCallerCode(const Function* function) {
    const StandardArithmetic& standard = standardArithmetic();
    // Answering true too often costs only repeated lookups of variables, while a wrong false would
    // let `run` go on with an outdated value. `percent` counts as such a call whatever its
    // argument use is.
    return function->argumentUse() != Function::ArgumentUse::allFirst || !standard.all.contains(function) ||
           function == standard.percent;
}

// Programs this short run on a stack in the caller's frame.
constexpr std::size_t inlineStackSize = 64;

}  // namespace

// The steps keep raw pointers to nodes of the tree, so `expression_` has to hold the tree for as
// long as `program_` exists.
CompiledExpression::CompiledExpression(ExpressionPtr expression, const Evaluator& evaluator)
    : expression_(std::move(expression)), evaluator_(evaluator) {
    // Steps bind each function once, at this point, which cannot stand for an overrider consulted
    // during evaluation.
    byWalk_ = evaluator_.functionOverrider != nullptr;
    if (!byWalk_) compile();
}

void CompiledExpression::compile() {
    // A function node whose arguments are laid out before its own step.
    struct Frame {
        const Expression* call;
        const Function* function;
        std::size_t base;  // stack depth where its argument values start
        // Index of the next argument to lay out; once it reaches the argument count, the call's
        // own step is due.
        std::size_t next;
        const Expression* enclosingCall;
        std::int64_t enclosingBase;
    };
    const StandardArithmetic& standard = standardArithmetic();
    const FunctionSet& functions = *evaluator_.functionSet();
    std::vector<Frame> frames;
    std::vector<std::string_view> variableNames;
    // The height the value stack will have when `run` gets to this point of the program, followed
    // here so that the peak is known beforehand.
    std::size_t depth = 0;
    const auto pushed = [&] {
        // Numbers that are folded away later are still counted, so the size is an upper bound:
        // `1+$x*2` reaches 3 here, although its program never holds more than 2 values.
        ++depth;
        stackSize_ = std::max(stackSize_, depth);
    };
    // Lays out one node the way the evaluator's walk visits it: numbers and variables at once, calls that
    // need all their arguments after them, every other call as one step that evaluates what it needs itself.
    const auto visit = [&](const Expression& node, const Expression* enclosingCall, std::int64_t enclosingBase) {
        const ExpressionKind& kind = node.kind();
        if (kind.isNumber()) {
            program_.push_back(Step{Operation::number, false, 0, -1, kind.numberValue(), &node, nullptr, nullptr});
            pushed();
            return true;
        }
        if (kind.isVariable()) {
            // Each distinct name gets the index of its first appearance, so `$x+$y*$x` uses slots
            // 0, 1 and 0. For a new name the search stops at the end, which is the index the name
            // is about to take.
            const auto known = std::find(variableNames.begin(), variableNames.end(), std::string_view(kind.name()));
            const auto slot = static_cast<std::uint32_t>(known - variableNames.begin());
            if (known == variableNames.end()) variableNames.push_back(kind.name());
            program_.push_back(Step{Operation::variable, false, slot, -1, 0, &node, nullptr, nullptr});
            pushed();
            return true;
        }
        // A name the set does not hold may be registered later or answered by a resolver: the walk decides.
        const Function* function = functions.functionForName(kind.name());
        if (!function) return false;
        const std::size_t count = kind.arguments().size();
        const auto& rule = function->argumentCount();
        // A call without arguments, or with a count its rule refuses, is not laid out. It becomes
        // one on-demand step, so `Function::call` settles its outcome at its place in the order. A
        // function without a rule passes with any count above zero.
        if (function->argumentUse() == Function::ArgumentUse::allFirst && count > 0 &&
            (!rule || rule->accepts(count))) {
            frames.push_back(Frame{&node, function, depth, 0, enclosingCall, enclosingBase});
            return true;
        }
        program_.push_back(Step{Operation::callOnDemand, mayRunCallerCode(function), 0, enclosingBase, 0, &node,
                                function, enclosingCall});
        pushed();
        return true;
    };

    // A root that is a number, a variable or an on-demand call leaves no frame, and the loop below
    // is skipped. Base -1 says that nothing encloses the root.
    if (!visit(*expression_, nullptr, -1)) {
        byWalk_ = true;
        program_.clear();
        return;
    }
    while (!frames.empty()) {
        Frame& top = frames.back();
        const std::vector<ExpressionPtr>& arguments = top.call->kind().arguments();
        if (top.next < arguments.size()) {
            // `next` moves on before `visit` runs, because `visit` may add a frame and so move the
            // vector's storage; `top` must not be used after that call.
            const Expression& argument = *arguments[top.next++];
            if (!visit(argument, top.call, static_cast<std::int64_t>(top.base))) {
                byWalk_ = true;
                program_.clear();
                return;
            }
            continue;
        }
        // Arithmetic is recognised by the function's identity and not by its name, so a different
        // function registered as `add` stays an ordinary call, as does the built-in with another
        // number of arguments.
        Operation operation = Operation::call;
        const std::size_t count = arguments.size();
        if (count == 2 && top.function == standard.add) operation = Operation::add;
        if (count == 2 && top.function == standard.subtract) operation = Operation::subtract;
        if (count == 2 && top.function == standard.multiply) operation = Operation::multiply;
        if (count == 2 && top.function == standard.divide) operation = Operation::divide;
        if (count == 1 && top.function == standard.negate) operation = Operation::negate;
        if (count == 2 && top.function == standard.power) operation = Operation::power;
        double rightNumber = 0;
        // A number as the right operand of arithmetic is folded into the operation's step.
        const bool arithmetic = operation >= Operation::add && operation <= Operation::power;
        // The last step laid out is the root of the last argument, so a number there is the whole
        // right operand. In `8/2` the step for 2 is removed and `divideNumber` carries it, while 8
        // stays on the stack.
        if (arithmetic && program_.back().operation == Operation::number) {
            rightNumber = program_.back().number;
            program_.pop_back();
            // Both runs of enumerators must keep the same order for this shift to hold: `divide`
            // is 5, `add` 2 and `addNumber` 8, which gives 11, `divideNumber`.
            operation = static_cast<Operation>(static_cast<int>(operation) - static_cast<int>(Operation::add) +
                                               static_cast<int>(Operation::addNumber));
        }
        program_.push_back(Step{operation, mayRunCallerCode(top.function), static_cast<std::uint32_t>(count),
                                top.enclosingBase, rightNumber, top.call, top.function, top.enclosingCall});
        // The arguments give way to one result. `top.base` has to be read before the frame is
        // removed.
        depth = top.base;
        frames.pop_back();
        pushed();
    }
    program_.shrink_to_fit();
    variableSlots_ = variableNames.size();
}

Either<double> CompiledExpression::evaluate(const SubstitutionMap& substitutions) const {
    if (byWalk_) return evaluator_.evaluate(*expression_, substitutions);
    const ExpressionKind& root = expression_->kind();
    // A lone number is answered ahead of the nesting check, so it has a value even where the
    // nesting is exceeded.
    if (root.isNumber()) return root.numberValue();
    const NestingGuard nesting;
    if (nesting.exceeded()) return MathParserError(MathParserError::Kind::invalidArguments, expression_->range());
    if (stackSize_ <= inlineStackSize) {
        // Left uninitialised on purpose of speed or not, each entry is written by a push before a
        // step reads it, since operands come before their operation.
        std::array<double, inlineStackSize> stack;
        return run(stack.data(), substitutions);
    }
    const auto stack = std::make_unique<double[]>(stackSize_);
    return run(stack.get(), substitutions);
}

// Stops at the first step that fails and returns its error; as the steps follow the order of the
// walk, it is the error the walk would meet first. The program must have at least one step.
Either<double> CompiledExpression::run(double* stack, const SubstitutionMap& substitutions) const {
    double* top = stack;  // one past the last value
    // A variable whose substitution is a number has that value for the whole evaluation, unless code of the
    // caller's runs in between and changes the map: it is looked up once per evaluation.
    struct Slot {
        bool known = false;
        double value = 0;
    };
    constexpr std::size_t inlineSlots = 8;
    std::array<Slot, inlineSlots> inlineCache;
    std::unique_ptr<Slot[]> largeCache;
    Slot* cache = inlineCache.data();
    if (variableSlots_ > inlineSlots) {
        largeCache = std::make_unique<Slot[]>(variableSlots_);
        cache = largeCache.get();
    }
    const auto forgetVariables = [&] {
        for (std::size_t i = 0; i < variableSlots_; ++i) cache[i].known = false;
    };
    // What a function may ask its state about the call around it: that call and its arguments computed so far.
    const auto enclose = [&](EvaluationState& state, const Step& step, const double* computedEnd) {
        // The root has no enclosing call, so its state keeps its defaults.
        if (step.enclosingBase < 0) return;
        state.enclosingCall_ = step.enclosingCall;
        state.enclosingValues_ = stack + step.enclosingBase;
        // In `add(50, percent(10))` the value 50 lies at the base of `add`, so `percent` sees one
        // computed value. Its own arguments are left out, because `computedEnd` points to where
        // they start.
        state.enclosingComputed_ = static_cast<std::size_t>(computedEnd - state.enclosingValues_);
    };
    for (const Step& step : program_) {
        switch (step.operation) {
        case Operation::number:
            *top++ = step.number;
            break;
        case Operation::variable: {
            // For a variable, `argumentCount` holds the cache slot.
            Slot& slot = cache[step.argumentCount];
            if (!slot.known) {
                const Substitution* substitution = substitutions.find(step.node->kind().name());
                const std::optional<double> number = substitution ? substitution->number() : std::nullopt;
                if (!number) {
                    // A missing substitution, or one that is not a plain number, is worked out
                    // afresh each time and not cached. Finding its value may run other code, so
                    // the cached numbers are dropped as well.
                    const Either<double> value = variableValue(evaluator_, *step.node, substitutions);
                    forgetVariables();
                    if (!value) return value.error();
                    *top++ = value.value();
                    break;
                }
                slot = Slot{true, *number};
            }
            *top++ = slot.value;
            break;
        }
        case Operation::add:
            top[-2] = top[-2] + top[-1];
            --top;
            break;
        case Operation::subtract:
            top[-2] = top[-2] - top[-1];
            --top;
            break;
        case Operation::multiply:
            top[-2] = top[-2] * top[-1];
            --top;
            break;
        case Operation::divide:
            // Tested before dividing, so that a zero divisor gives an error at this node's range
            // and not an infinity; negative zero compares equal to 0 and is caught too.
            if (top[-1] == 0) return MathParserError(MathParserError::Kind::divideByZero, step.node->range());
            top[-2] = top[-2] / top[-1];
            --top;
            break;
        case Operation::negate:
            top[-1] = -top[-1];
            break;
        case Operation::addNumber:
            top[-1] = top[-1] + step.number;
            break;
        case Operation::subtractNumber:
            top[-1] = top[-1] - step.number;
            break;
        case Operation::multiplyNumber:
            top[-1] = top[-1] * step.number;
            break;
        case Operation::divideNumber:
            // A folded zero is reported only when the step runs, so an error in the left operand
            // still comes first.
            if (step.number == 0) return MathParserError(MathParserError::Kind::divideByZero, step.node->range());
            top[-1] = top[-1] / step.number;
            break;
        case Operation::powerNumber:
            top[-1] = std::pow(top[-1], step.number);
            break;
        case Operation::power:
            top[-2] = std::pow(top[-2], top[-1]);
            --top;
            break;
        case Operation::call: {
            // The arguments are the topmost values and are handed over in place, without a copy.
            // The result then overwrites the first of them.
            double* arguments = top - step.argumentCount;
            EvaluationState state(*step.node, substitutions, evaluator_);
            state.precomputed_ = arguments;
            enclose(state, step, arguments);
            // The argument count was accepted when the program was laid out, so the implementation
            // is called directly; on-demand steps go through `call` instead.
            const Either<double> value = step.function->evaluator()(state);
            if (step.runsCallerCode) forgetVariables();
            if (!value) return value.error();
            top = arguments;
            *top++ = value.value();
            break;
        }
        case Operation::callOnDemand: {
            EvaluationState state(*step.node, substitutions, evaluator_);
            enclose(state, step, top);
            // Nothing is taken off the stack here: the function evaluates its arguments from the
            // tree, and only its result is pushed.
            const Either<double> value = step.function->call(state);
            if (step.runsCallerCode) forgetVariables();
            if (!value) return value.error();
            *top++ = value.value();
            break;
        }
        }
    }
    // Each step leaves exactly one value for its node, so the root's value is the only one left.
    return top[-1];
}

}  // namespace zentaro::engine
