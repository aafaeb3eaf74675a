#include "engine/QuickTextEvaluation.h"

#include "engine/Cancellation.h"
#include "engine/Configuration.h"
#include "engine/EvaluationNesting.h"
#include "engine/EvaluationState.h"
#include "engine/Function.h"
#include "engine/PrecedenceReduction.h"
#include "engine/QuickTokenStream.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace zentaro::engine {
namespace {

using quick::Arithmetic;
using quick::OperatorFunction;
using quick::OperatorTable;
using quick::Token;
using quick::TokenStream;

// The built-ins whose implementation only asks for argument values and has no effect: no lazy arguments,
// no random numbers, no percentage (which looks at the tree around it).
const std::unordered_set<const Function*>& vouchedFunctions() {
    static const std::unordered_set<const Function*> functions = [] {
        std::unordered_set<const Function*> set;
        for (const FunctionPtr& function : Function::standardFunctions()) {
            if (function->argumentUse() != Function::ArgumentUse::allFirst) continue;
            const std::string& name = function->names().front();
            if (name == "percent" || name == "random") continue;
            set.insert(function.get());
        }
        return set;
    }();
    return functions;
}

// A member of a group: an operator not yet applied, or a value.
struct Member {
    const Operator* op = nullptr;
    double value = 0;
};

enum class FrameType : std::uint8_t { root, parentheses, call, argument };
struct Frame {
    FrameType type;
    std::uint32_t membersStart;
    std::uint32_t nameStart = 0;  // of a call, among the stream's names
    std::uint32_t nameLength = 0;
};

constexpr std::size_t keptCapacity = 1 << 14;

// Raised inside the reading when the full path must decide; never seen outside.
MathParserError leftToFullPath() { return MathParserError(MathParserError::Kind::invalidFormat, {}); }

}  // namespace

// Computes values where the parser would build nodes: operators and calls go to the very implementations the
// evaluator would call, with their argument values already computed.
class QuickTextEvaluation::Computation {
public:
    using Member = std::uint32_t;  // the index of a member of the group being reduced
    using Operand = double;

    Computation(const Evaluator& evaluator, OperatorTable& table, const std::vector<engine::Member>& members)
        : evaluator_(evaluator),
          functions_(*evaluator.functionSet()),
          table_(table),
          usesDefaultFunctions_(&functions_ == quick::defaultFunctionSet()),
          members_(members) {}

    // The group whose members start at `start` is reduced next.
    void reduceFrom(std::uint32_t start) { groupStart_ = start; }
    Member memberAt(std::size_t index) const { return groupStart_ + static_cast<Member>(index); }
    const Operator* operatorOf(Member member) const { return members_[member].op; }
    static CharacterRange tokenRange(Member) { return {}; }
    static CharacterRange rangeOf(double) { return {}; }
    Either<double> build(Member member) const {
        if (members_[member].op) return leftToFullPath();
        return members_[member].value;
    }
    Either<double> apply(const Operator& op, const double* operands, std::size_t count, CharacterRange) {
        const OperatorFunction& resolved = functionOf(op);
        // The built-in arithmetic, exactly as its implementations compute it.
        switch (count == 2                                                ? resolved.arithmetic
                : count == 1 && resolved.arithmetic == Arithmetic::negate ? Arithmetic::negate
                                                                          : Arithmetic::none) {
        case Arithmetic::add:
            return operands[0] + operands[1];
        case Arithmetic::subtract:
            return operands[0] - operands[1];
        case Arithmetic::multiply:
            return operands[0] * operands[1];
        case Arithmetic::divide:
            if (operands[1] == 0) return leftToFullPath();
            return operands[0] / operands[1];
        case Arithmetic::power:
            return std::pow(operands[0], operands[1]);
        case Arithmetic::negate:
            return -operands[0];
        case Arithmetic::none:
            break;
        }
        return call(resolved.function, operands, count);
    }

    const Function* functionNamed(std::string_view name) const { return functions_.functionForName(name); }

    // The call of a function node whose arguments evaluated to `values`, as the evaluator makes it.
    Either<double> call(const Function* function, const double* values, std::size_t count) const {
        if (!function || !vouchedFunctions().contains(function) || count >= argumentShapeLimit) return leftToFullPath();
        EvaluationState state(argumentShape(count), SubstitutionMap::none(), evaluator_);
        Either<double> result = leftToFullPath();
        const auto& rule = function->argumentCount();
        if (count > 0 && (!rule || rule->accepts(count))) {
            state.precomputed_ = values;
            result = function->evaluator()(state);
        } else if (count == 0) {
            result = function->call(state);
        }
        if (!result) return leftToFullPath();
        return result;
    }

private:
    static constexpr std::size_t argumentShapeLimit = 64;

    // Argument lists of every length up to the limit, for the functions that count their arguments.
    static const std::vector<ExpressionPtr>& argumentShape(std::size_t count) {
        static const std::array<std::vector<ExpressionPtr>, argumentShapeLimit> shapes = [] {
            std::array<std::vector<ExpressionPtr>, argumentShapeLimit> all;
            for (std::size_t i = 0; i < all.size(); ++i) all[i].resize(i);
            return all;
        }();
        return shapes[count];
    }

    // The function an operator's nodes are evaluated by: found once per text, or once per operator set for
    // the default evaluator's functions.
    const OperatorFunction& functionOf(const Operator& op) {
        std::vector<OperatorFunction>& known = usesDefaultFunctions_ ? table_.defaultFunctions : operatorFunctions_;
        for (const OperatorFunction& entry : known) {
            if (entry.op == &op) return entry;
        }
        const Function* function = functions_.functionForName(op.function());
        const OperatorFunction entry{&op, function, quick::arithmeticOf(function)};
        // A name not found yet may be registered later.
        if (!function) return operatorFunctions_.emplace_back(entry);
        return known.emplace_back(entry);
    }

    const Evaluator& evaluator_;
    const FunctionSet& functions_;
    OperatorTable& table_;
    bool usesDefaultFunctions_;
    const std::vector<engine::Member>& members_;
    std::uint32_t groupStart_ = 0;
    std::vector<OperatorFunction> operatorFunctions_;
};

std::optional<double> QuickTextEvaluation::value(std::string_view text, const Evaluator& evaluator) {
    const Configuration& configuration = Configuration::defaultConfiguration();
    if (evaluator.functionOverrider || configuration.locale || !configuration.allowArgumentlessFunctions ||
        !configuration.allowImplicitMultiplication || !configuration.useHighPrecedenceImplicitMultiplication) {
        return std::nullopt;
    }
    const OperatorSet& operators = *configuration.operatorSet;
    OperatorTable& table = quick::operatorTable(operators);
    const NestingGuard nesting;
    if (nesting.exceeded()) return std::nullopt;

    // Member indices are 32 bits wide: longer texts are left to the full parser.
    if (text.size() >= UINT32_MAX) return std::nullopt;
    thread_local std::vector<Frame> frames;
    thread_local std::vector<Member> members;
    thread_local std::vector<double> arguments;
    // No reduction runs inside another here (the functions called evaluate nothing), so one scratch serves all.
    thread_local PrecedenceReduction<Computation>::Scratch scratch;
    // Buffers are kept for the next text, unless a long one made them large.
    struct Release {
        ~Release() {
            if (frames.capacity() > keptCapacity) std::vector<Frame>().swap(frames);
            if (members.capacity() > keptCapacity) std::vector<Member>().swap(members);
            if (arguments.capacity() > keptCapacity) std::vector<double>().swap(arguments);
            if (scratch.items.capacity() > keptCapacity) scratch = {};
        }
    } release;
    TokenStream tokens(text, configuration, table);

    // The grouper's frames, each group reduced to its value as soon as it closes.
    frames.assign(1, Frame{FrameType::root, 0});
    members.clear();
    Computation computation(evaluator, table, members);

    // The members of the top frame as one value; a group of one member is that member.
    const auto reduceTop = [&]() -> std::optional<Member> {
        const std::uint32_t start = frames.back().membersStart;
        const std::size_t size = members.size() - start;
        if (size == 0) return std::nullopt;
        if (size == 1) return members[start];
        computation.reduceFrom(start);
        Either<double> reduced = PrecedenceReduction<Computation>(computation, size, scratch).run();
        if (!reduced) return std::nullopt;
        return Member{nullptr, reduced.value()};
    };
    const auto closeTop = [&](Member result) {
        members.resize(frames.back().membersStart);
        frames.pop_back();
        members.push_back(result);
    };
    const auto membersSize = [&] { return static_cast<std::uint32_t>(members.size()); };
    // Before a binary operator joins the top group, applies the operators on its left that the group's
    // reduction would apply to the same two values whatever follows, so that a long flat group such as
    // "1+1+…+1" is worked off as it is read instead of held whole. Only operators of a level whose operators
    // are all binary and of one associativity qualify: the reduction takes such a level strictly in text order
    // (or its reverse), so applying one of them early changes the order of no other. The incoming operator
    // must bind less tightly (or as tightly, when the level is left-associative), and the operator on the left
    // less tightly still (or as tightly, when the level is right-associative), so both operands stay its own.
    const auto applyWhatPrecedes = [&](const Operator& incoming) -> bool {
        if (!incoming.precedence()) return true;
        const int incomingLevel = *incoming.precedence();
        const std::size_t start = frames.back().membersStart;
        while (members.size() - start >= 3) {
            const std::size_t n = members.size();
            const Member left = members[n - 3];
            const Member middle = members[n - 2];
            const Member right = members[n - 1];
            if (left.op || right.op || !middle.op || !middle.op->isBinary() || !middle.op->precedence()) break;
            const int level = *middle.op->precedence();
            const std::optional<Operator::Associativity> associativity = table.uniformBinaryAssociativity(level);
            if (!associativity) break;
            const bool leftToRight = *associativity == Operator::Associativity::left;
            if (incomingLevel > level || (incomingLevel == level && !leftToRight)) break;
            if (n - 3 > start) {
                const Operator* before = members[n - 4].op;
                if (!before || !before->isBinary() || !before->precedence()) break;
                if (*before->precedence() > level || (*before->precedence() == level && leftToRight)) break;
            }
            const double operands[2] = {left.value, right.value};
            const Either<double> applied = computation.apply(*middle.op, operands, 2, {});
            if (!applied) return false;
            members.resize(n - 3);
            members.push_back(Member{nullptr, applied.value()});
        }
        return true;
    };

    for (;;) {
        checkCancellation();
        const Frame& frame = frames.back();
        const Token* peek = tokens.peek();
        if (!peek && tokens.failed()) return std::nullopt;
        if (frame.type == FrameType::call) {
            if (!peek) return std::nullopt;
            if (peek->role != Operator::Role::closeGroup) {
                frames.push_back(Frame{FrameType::argument, membersSize()});
                continue;
            }
            tokens.take();
            // The arguments are the members of the call, each a value.
            arguments.clear();
            for (std::size_t i = frame.membersStart; i < members.size(); ++i) {
                if (members[i].op) return std::nullopt;
                arguments.push_back(members[i].value);
            }
            const Function* function = computation.functionNamed(tokens.name(frame.nameStart, frame.nameLength));
            Either<double> result = computation.call(function, arguments.data(), arguments.size());
            if (!result) return std::nullopt;
            closeTop(Member{nullptr, result.value()});
            continue;
        }
        if (frame.type == FrameType::argument &&
            (!peek || peek->role == Operator::Role::closeGroup || peek->role == Operator::Role::argumentSeparator)) {
            if (peek && peek->role == Operator::Role::argumentSeparator) tokens.take();
            const std::optional<Member> argument = reduceTop();
            if (!argument || argument->op) return std::nullopt;
            closeTop(*argument);
            continue;
        }
        if (!peek) {
            if (frame.type != FrameType::root) return std::nullopt;
            const std::optional<Member> result = reduceTop();
            if (!result || result->op) return std::nullopt;
            return result->value;
        }
        if (frame.type == FrameType::parentheses && peek->role == Operator::Role::closeGroup) {
            tokens.take();
            const std::optional<Member> result = reduceTop();
            if (!result) return std::nullopt;
            closeTop(*result);
            continue;
        }
        // One token into the top frame: a leaf, or the opening of a group or a call.
        const Token token = *peek;
        tokens.take();
        switch (token.kind) {
        case Token::Kind::number:
            members.push_back(Member{nullptr, token.number});
            break;
        case Token::Kind::identifier: {
            const Token* opening = tokens.peek();
            if (!opening || opening->role != Operator::Role::openGroup) return std::nullopt;
            tokens.take();
            frames.push_back(Frame{FrameType::call, membersSize(), token.nameStart, token.nameLength});
            break;
        }
        case Token::Kind::operatorToken:
            if (token.role == Operator::Role::openGroup) {
                frames.push_back(Frame{FrameType::parentheses, membersSize()});
            } else if (token.role == Operator::Role::closeGroup || token.role == Operator::Role::argumentSeparator) {
                // A ")" with no group open, or a "," outside a call (a function the evaluator lacks).
                return std::nullopt;
            } else {
                if (token.op->isBinary() && !applyWhatPrecedes(*token.op)) return std::nullopt;
                members.push_back(Member{token.op, 0});
            }
            break;
        }
    }
}

}  // namespace zentaro::engine
