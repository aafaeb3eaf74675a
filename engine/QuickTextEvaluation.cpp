// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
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
          members_(members),
          noSubstitutions_(SubstitutionMap::none()) {}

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
        return call(CallTarget{resolved.function, isVouched(resolved.function)}, operands, count);
    }

    // A function the text calls by name, and whether this reading may call it.
    struct CallTarget {
        const Function* function = nullptr;
        bool vouched = false;
    };
    // The function called by the name `length` bytes long at `start` of `text`.
    CallTarget functionNamed(std::string_view text, std::uint32_t start, std::uint32_t length) const {
        const std::string_view name = text.substr(start, length);
        if (!usesDefaultFunctions_ || name.empty() || name.size() > sizeof(std::uint64_t)) {
            const Function* function = functions_.functionForName(name);
            return CallTarget{function, isVouched(function)};
        }
        // The default evaluator's set lives as long as the process and only grows, and no two of its functions
        // share a name, so a name found once always finds the same function: short names are kept, by their
        // bytes, in a small table of this thread. A name not found is looked up again: it may be registered.
        struct KnownName {
            std::uint64_t bytes = 0;
            std::size_t length = 0;
            CallTarget target;
        };
        thread_local std::array<KnownName, 64> known;
        // One eight-byte load where the text has eight bytes from the name on, cut to the name's length (a copy
        // of a length known only here would be a call to memcpy); byte by byte near the text's end.
        std::uint64_t bytes = 0;
        if (text.size() - start >= sizeof bytes) {
            std::memcpy(&bytes, name.data(), sizeof bytes);
            if constexpr (std::endian::native != std::endian::little) bytes = __builtin_bswap64(bytes);
            if (name.size() < sizeof bytes) bytes &= (std::uint64_t{1} << (8 * name.size())) - 1;
        } else {
            for (std::size_t i = 0; i < name.size(); ++i) {
                bytes |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
            }
        }
        KnownName& slot = known[(bytes * 0x9E3779B97F4A7C15ull) >> 58];
        if (slot.target.function && slot.bytes == bytes && slot.length == name.size()) return slot.target;
        const Function* function = functions_.functionForName(name);
        const CallTarget target{function, isVouched(function)};
        if (function) slot = KnownName{bytes, name.size(), target};
        return target;
    }

    // The call of a function node whose arguments evaluated to `values`, as the evaluator makes it.
    Either<double> call(CallTarget target, const double* values, std::size_t count) const {
        if (!target.vouched || count >= argumentShapeLimit) return leftToFullPath();
        const Function& function = *target.function;
        EvaluationState state(argumentShape(count), noSubstitutions_, evaluator_);
        if (count == 0) {
            Either<double> result = function.call(state);
            if (!result) return leftToFullPath();
            return result;
        }
        if (const auto& rule = function.argumentCount(); rule && !rule->accepts(count)) return leftToFullPath();
        state.precomputed_ = values;
        const Function::ValuesImplementation direct = function.valuesEvaluator();
        Either<double> result = direct ? direct(state, values) : function.evaluator()(state);
        if (!result) return leftToFullPath();
        return result;
    }

private:
    static constexpr std::size_t argumentShapeLimit = 64;

    static bool isVouched(const Function* function) { return function && vouchedFunctions().contains(function); }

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
    const SubstitutionMap& noSubstitutions_;
    std::uint32_t groupStart_ = 0;
    std::vector<OperatorFunction> operatorFunctions_;
};

// Reads the text with the parser's grammar, each group reduced to its value as soon as it closes.
class QuickTextEvaluation::Reading {
public:
    using Token = quick::Token;
    using Result = double;
    // No error of this reading is reported, so it keeps no places.
    struct Range {
        static constexpr std::int64_t lower = 0;
        static constexpr std::int64_t upper = 0;
        static constexpr Range empty(std::int64_t) { return {}; }
    };
    struct CallName {
        std::uint32_t start = 0;  // in the text
        std::uint32_t length = 0;
    };
    // Nor does it keep what failed: any failure leaves the text to the full path, which says what it was. An
    // empty failure is handed back in registers.
    struct Failure {
        Failure() = default;
        Failure(MathParserError::Kind, CharacterRange) {}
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
    Range skip() {
        tokens_.take();
        return {};
    }
    bool streamFailed() const { return tokens_.failed(); }
    static Failure streamFailure() { return {}; }
    static Failure groupingFailure(Failure failure) { return failure; }

    static TokenClass classOf(const Token& token) {
        switch (token.kind()) {
        case Token::Kind::number:
            return TokenClass::leaf;
        case Token::Kind::identifier:
            return TokenClass::name;
        case Token::Kind::operatorToken:
            break;
        }
        return TokenClass::operatorToken;
    }
    static bool isOpen(const Token& token) { return token.role() == Operator::Role::openGroup; }
    static bool isClose(const Token& token) { return token.role() == Operator::Role::closeGroup; }
    static bool isComma(const Token& token) { return token.role() == Operator::Role::argumentSeparator; }
    static Range rangeOf(const Token&) { return {}; }

    std::uint32_t memberCount() const { return static_cast<std::uint32_t>(members_.size()); }
    static Range memberRange(std::uint32_t) { return {}; }

    std::optional<Failure> pushLeaf(const Token& token) {
        members_.push_back(engine::Member{nullptr, token.number()});
        return std::nullopt;
    }
    std::optional<Failure> pushOperator(const Token& token, std::uint32_t frameStart) {
        // A "," outside a call: a function the evaluator lacks.
        if (isComma(token)) return Failure{};
        if (token.op()->isBinary() && token.op()->precedence() &&
            !applyWhatPrecedes(*token.op()->precedence(), frameStart)) {
            return Failure{};
        }
        members_.push_back(engine::Member{token.op(), 0});
        return std::nullopt;
    }
    static CallName callName(const Token& name) { return CallName{name.nameStart(), name.nameLength()}; }

    std::optional<Failure> closeParentheses(std::uint32_t start, CharacterRange) {
        // A group of one member is that member, already in place.
        if (members_.size() - start == 1) return std::nullopt;
        const std::optional<engine::Member> result = reduce(start);
        if (!result) return Failure{};
        replace(start, *result);
        return std::nullopt;
    }
    std::optional<Failure> closeArgument(std::uint32_t start, CharacterRange) {
        if (members_.size() - start == 1)
            return members_[start].op ? Failure{} : std::optional<Failure>();
        const std::optional<engine::Member> argument = reduce(start);
        if (!argument || argument->op) return Failure{};
        replace(start, *argument);
        return std::nullopt;
    }
    std::optional<Failure> closeCall(std::uint32_t start, CallName name, Range) {
        // The arguments are the members of the call, each a value; a single one is read where it stands.
        const double* values = nullptr;
        const std::size_t count = members_.size() - start;
        if (count == 1) {
            if (members_[start].op) return Failure{};
            values = &members_[start].value;
        } else {
            arguments_.clear();
            for (std::size_t i = start; i < members_.size(); ++i) {
                if (members_[i].op) return Failure{};
                arguments_.push_back(members_[i].value);
            }
            values = arguments_.data();
        }
        const Computation::CallTarget target = computation_.functionNamed(tokens_.text(), name.start, name.length);
        const Either<double> result = computation_.call(target, values, count);
        if (!result) return Failure{};
        replace(start, engine::Member{nullptr, result.value()});
        return std::nullopt;
    }
    Either<double, Failure> closeRoot(std::uint32_t start, CharacterRange) {
        const std::optional<engine::Member> result = reduce(start);
        if (!result || result->op) return Failure{};
        return result->value;
    }

private:
    // The members from `start` as one member; a group of one member is that member. The end of a group binds
    // more loosely than any operator, so what can be applied as it comes is applied first, and a group of
    // binary operators needs no reduction at all.
    std::optional<engine::Member> reduce(std::uint32_t start) {
        if (members_.size() - start == 1) return members_[start];
        if (!applyWhatPrecedes(std::nullopt, start)) return std::nullopt;
        const std::size_t size = members_.size() - start;
        if (size == 1) return members_[start];
        computation_.reduceFrom(start);
        const Either<double> reduced = PrecedenceReduction<Computation>(computation_, size, scratch_).run();
        if (!reduced) return std::nullopt;
        return engine::Member{nullptr, reduced.value()};
    }
    void replace(std::uint32_t start, engine::Member result) {
        if (members_.size() != start + 1) members_.resize(start + 1);
        members_[start] = result;
    }

    // Before a binary operator of level `incoming` joins the top group (or the group ends, which is no level),
    // applies the operators on its left that the group's reduction would apply to the same two values whatever
    // follows, so that a long flat group such as "1+1+…+1" is worked off as it is read instead of held whole.
    // Only operators of a level whose operators are all binary and of one associativity qualify: the reduction
    // takes such a level strictly in text order (or its reverse), so applying one of them early changes the
    // order of no other. The incoming operator must bind less tightly (or as tightly, when the level is
    // left-associative), and the operator on the left less tightly still (or as tightly, when the level is
    // right-associative), so both operands stay its own. The last three members are read field by field: a
    // copy of a whole member would load in one piece what was just stored in two, and wait for the stores.
    bool applyWhatPrecedes(std::optional<int> incoming, std::size_t start) {
        while (members_.size() - start >= 3) {
            const std::size_t n = members_.size();
            const Operator* middle = members_[n - 2].op;
            if (members_[n - 3].op || members_[n - 1].op || !middle) break;
            const OperatorTable::Level level = table_.levelOf(*middle);
            if (!level.uniformBinary) break;
            const bool leftToRight = level.leftToRight;
            if (incoming && (*incoming > level.precedence || (*incoming == level.precedence && !leftToRight))) break;
            if (n - 3 > start) {
                const Operator* before = members_[n - 4].op;
                if (!before) break;
                const OperatorTable::Level beforeLevel = table_.levelOf(*before);
                if (!beforeLevel.binary) break;
                if (beforeLevel.precedence > level.precedence ||
                    (beforeLevel.precedence == level.precedence && leftToRight)) {
                    break;
                }
            }
            const double operands[2] = {members_[n - 3].value, members_[n - 1].value};
            const Either<double> applied = computation_.apply(*middle, operands, 2, {});
            if (!applied) return false;
            members_.pop_back();
            members_.pop_back();
            members_[n - 3] = engine::Member{nullptr, applied.value()};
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
    TokenStream tokens(text, table);
    members.clear();
    Computation computation(evaluator, table, members);
    Reading reading(tokens, table, computation, members, arguments, scratch);
    const Either<double, Reading::Failure> value = Grouping<Reading>(reading, frames).run();
    if (!value) return std::nullopt;
    return value.value();
}

}  // namespace zentaro::engine
