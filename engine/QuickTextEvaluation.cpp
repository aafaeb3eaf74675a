#include "engine/QuickTextEvaluation.h"

#include "engine/Cancellation.h"
#include "engine/Configuration.h"
#include "engine/EvaluationNesting.h"
#include "engine/EvaluationState.h"
#include "engine/Function.h"
#include "engine/Grouping.h"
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

// Reads the text with the parser's grammar, each group reduced to its value as soon as it closes.
class QuickTextEvaluation::Reading {
public:
    using Token = quick::Token;
    using Result = double;
    struct CallName {
        std::uint32_t start = 0;  // among the stream's names
        std::uint32_t length = 0;
    };
    using Scratch = PrecedenceReduction<Computation>::Scratch;

    Reading(TokenStream& tokens, const OperatorTable& table, Computation& computation,
            std::vector<engine::Member>& members, std::vector<double>& arguments, Scratch& scratch)
        : tokens_(tokens),
          table_(table),
          computation_(computation),
          members_(members),
          arguments_(arguments),
          scratch_(scratch) {}

    const Token* peek() { return tokens_.peek(); }
    Token take() {
        const Token token = *tokens_.peek();
        tokens_.take();
        return token;
    }
    CharacterRange skip() {
        tokens_.take();
        return {};
    }
    bool streamFailed() const { return tokens_.failed(); }
    static MathParserError streamFailure() { return leftToFullPath(); }
    static MathParserError groupingFailure(MathParserError failure) { return failure; }

    static TokenClass classOf(const Token& token) {
        switch (token.kind) {
        case Token::Kind::number:
            return TokenClass::leaf;
        case Token::Kind::identifier:
            return TokenClass::name;
        case Token::Kind::operatorToken:
            break;
        }
        return TokenClass::operatorToken;
    }
    static bool isOpen(const Token& token) { return token.role == Operator::Role::openGroup; }
    static bool isClose(const Token& token) { return token.role == Operator::Role::closeGroup; }
    static bool isComma(const Token& token) { return token.role == Operator::Role::argumentSeparator; }
    static CharacterRange rangeOf(const Token&) { return {}; }

    std::uint32_t memberCount() const { return static_cast<std::uint32_t>(members_.size()); }
    static CharacterRange memberRange(std::uint32_t) { return {}; }

    std::optional<MathParserError> pushLeaf(const Token& token) {
        members_.push_back(engine::Member{nullptr, token.number});
        return std::nullopt;
    }
    std::optional<MathParserError> pushOperator(const Token& token, std::uint32_t frameStart) {
        // A "," outside a call: a function the evaluator lacks.
        if (isComma(token)) return leftToFullPath();
        if (token.op->isBinary() && !applyWhatPrecedes(*token.op, frameStart)) return leftToFullPath();
        members_.push_back(engine::Member{token.op, 0});
        return std::nullopt;
    }
    static CallName callName(const Token& name) { return CallName{name.nameStart, name.nameLength}; }

    std::optional<MathParserError> closeParentheses(std::uint32_t start, CharacterRange) {
        const std::optional<engine::Member> result = reduce(start);
        if (!result) return leftToFullPath();
        replace(start, *result);
        return std::nullopt;
    }
    std::optional<MathParserError> closeArgument(std::uint32_t start, CharacterRange) {
        const std::optional<engine::Member> argument = reduce(start);
        if (!argument || argument->op) return leftToFullPath();
        replace(start, *argument);
        return std::nullopt;
    }
    std::optional<MathParserError> closeCall(std::uint32_t start, CallName name, CharacterRange) {
        // The arguments are the members of the call, each a value.
        arguments_.clear();
        for (std::size_t i = start; i < members_.size(); ++i) {
            if (members_[i].op) return leftToFullPath();
            arguments_.push_back(members_[i].value);
        }
        const Function* function = computation_.functionNamed(tokens_.name(name.start, name.length));
        const Either<double> result = computation_.call(function, arguments_.data(), arguments_.size());
        if (!result) return leftToFullPath();
        replace(start, engine::Member{nullptr, result.value()});
        return std::nullopt;
    }
    Either<double> closeRoot(std::uint32_t start, CharacterRange) {
        const std::optional<engine::Member> result = reduce(start);
        if (!result || result->op) return leftToFullPath();
        return result->value;
    }

private:
    // The members from `start` as one member; a group of one member is that member.
    std::optional<engine::Member> reduce(std::uint32_t start) {
        const std::size_t size = members_.size() - start;
        if (size == 1) return members_[start];
        computation_.reduceFrom(start);
        const Either<double> reduced = PrecedenceReduction<Computation>(computation_, size, scratch_).run();
        if (!reduced) return std::nullopt;
        return engine::Member{nullptr, reduced.value()};
    }
    void replace(std::uint32_t start, engine::Member result) {
        members_.resize(start);
        members_.push_back(result);
    }

    // Before a binary operator joins the top group, applies the operators on its left that the group's
    // reduction would apply to the same two values whatever follows, so that a long flat group such as
    // "1+1+…+1" is worked off as it is read instead of held whole. Only operators of a level whose operators
    // are all binary and of one associativity qualify: the reduction takes such a level strictly in text order
    // (or its reverse), so applying one of them early changes the order of no other. The incoming operator
    // must bind less tightly (or as tightly, when the level is left-associative), and the operator on the left
    // less tightly still (or as tightly, when the level is right-associative), so both operands stay its own.
    bool applyWhatPrecedes(const Operator& incoming, std::size_t start) {
        if (!incoming.precedence()) return true;
        const int incomingLevel = *incoming.precedence();
        while (members_.size() - start >= 3) {
            const std::size_t n = members_.size();
            const engine::Member left = members_[n - 3];
            const engine::Member middle = members_[n - 2];
            const engine::Member right = members_[n - 1];
            if (left.op || right.op || !middle.op || !middle.op->isBinary() || !middle.op->precedence()) break;
            const int level = *middle.op->precedence();
            const std::optional<Operator::Associativity> associativity = table_.uniformBinaryAssociativity(level);
            if (!associativity) break;
            const bool leftToRight = *associativity == Operator::Associativity::left;
            if (incomingLevel > level || (incomingLevel == level && !leftToRight)) break;
            if (n - 3 > start) {
                const Operator* before = members_[n - 4].op;
                if (!before || !before->isBinary() || !before->precedence()) break;
                if (*before->precedence() > level || (*before->precedence() == level && leftToRight)) break;
            }
            const double operands[2] = {left.value, right.value};
            const Either<double> applied = computation_.apply(*middle.op, operands, 2, {});
            if (!applied) return false;
            members_.resize(n - 3);
            members_.push_back(engine::Member{nullptr, applied.value()});
        }
        return true;
    }

    TokenStream& tokens_;
    const OperatorTable& table_;
    Computation& computation_;
    std::vector<engine::Member>& members_;
    std::vector<double>& arguments_;
    Scratch& scratch_;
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
    thread_local std::vector<Grouping<Reading>::Frame> frames;
    thread_local std::vector<Member> members;
    thread_local std::vector<double> arguments;
    // No reduction runs inside another here (the functions called evaluate nothing), so one scratch serves all.
    thread_local PrecedenceReduction<Computation>::Scratch scratch;
    // Buffers are kept for the next text, unless a long one made them large.
    struct Release {
        ~Release() {
            if (frames.capacity() > keptCapacity) frames = {};
            if (members.capacity() > keptCapacity) std::vector<Member>().swap(members);
            if (arguments.capacity() > keptCapacity) std::vector<double>().swap(arguments);
            if (scratch.items.capacity() > keptCapacity) scratch = {};
        }
    } release;
    TokenStream tokens(text, configuration, table);
    members.clear();
    Computation computation(evaluator, table, members);
    Reading reading(tokens, table, computation, members, arguments, scratch);
    const Either<double> value = Grouping<Reading>(reading, frames).run();
    if (!value) return std::nullopt;
    return value.value();
}

}  // namespace zentaro::engine
