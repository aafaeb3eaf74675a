#include "engine/QuickTextEvaluation.h"

#include "engine/Configuration.h"
#include "engine/EvaluationNesting.h"
#include "engine/EvaluationState.h"
#include "engine/Function.h"
#include "engine/NumberReading.h"
#include "engine/PrecedenceReduction.h"
#include "engine/UnicodeText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <cmath>
#include <memory>
#include <unordered_set>
#include <vector>

namespace zentaro::engine {
namespace {

using Arity = Operator::Arity;
using Associativity = Operator::Associativity;

// What the grouper makes of an operator: the start or end of a group, an argument separator, or a leaf.
enum class Role : std::uint8_t { leaf, open, close, comma };

Role roleOf(const Operator& op) {
    if (op.function() == "open_paren") return Role::open;
    if (op.function() == "close_paren") return Role::close;
    if (op.function() == "comma") return Role::comma;
    return Role::leaf;
}

// The function set of the process-wide evaluator, which lives as long as the process.
const FunctionSet* defaultFunctionSet() {
    static const FunctionSet* const set = Evaluator::defaultEvaluator().functionSet().get();
    return set;
}

// An operator that owns a text, with what the grouper makes of it.
struct Candidate {
    const Operator* op;
    Role role;
};

// The built-in arithmetic the evaluator's function for an operator computes, if it is one of them.
enum class Arithmetic : std::uint8_t { none, add, subtract, multiply, divide, power, negate };

struct OperatorFunction {
    const Operator* op;
    const Function* function;
    Arithmetic arithmetic;
};

Arithmetic arithmeticOf(const Function* function) {
    static const std::array<std::pair<const Function*, Arithmetic>, 6> builtIns{{
        {Function::standardFunction("add").get(), Arithmetic::add},
        {Function::standardFunction("subtract").get(), Arithmetic::subtract},
        {Function::standardFunction("multiply").get(), Arithmetic::multiply},
        {Function::standardFunction("divide").get(), Arithmetic::divide},
        {Function::standardFunction("pow").get(), Arithmetic::power},
        {Function::standardFunction("negate").get(), Arithmetic::negate},
    }};
    for (const auto& [builtIn, arithmetic] : builtIns) {
        if (function && function == builtIn) return arithmetic;
    }
    return Arithmetic::none;
}

// The operator texts of an operator set as the tokenizer finds them in a text. Usable only while every text is
// one character that cannot begin a number, a name, a variable or a quoted name, and a character outside ASCII
// among them joins no neighbour into one user-perceived character; then each such character is a token of
// its own wherever it stands between ASCII characters or other such operators. Rebuilt when the set changes.
struct OperatorTable {
    const OperatorSet* set = nullptr;
    std::uint64_t version = 0;
    bool usable = false;
    std::array<std::vector<Candidate>, 128> candidates;  // in the set's order, as the resolver sees them
    Candidate implicitMultiply{nullptr, Role::leaf};
    // The functions of the default evaluator's set for these operators, found once (a name found stays).
    std::vector<OperatorFunction> defaultFunctions;
    std::bitset<128> isOperatorCharacter;
    struct Glyph {
        UChar32 codePoint;
        std::vector<Candidate> candidates;
    };
    std::vector<Glyph> glyphs;  // the operators outside ASCII

    void rebuild(const OperatorSet& operators) {
        set = &operators;
        version = operators.version();
        usable = true;
        isOperatorCharacter.reset();
        for (auto& list : candidates) list.clear();
        glyphs.clear();
        defaultFunctions.clear();
        implicitMultiply = Candidate{operators.implicitMultiplyOperator().get(), roleOf(*operators.implicitMultiplyOperator())};
        for (const std::string& token : operators.knownTokens()) {
            const auto first = static_cast<unsigned char>(token.front());
            if (first >= 0x80) {
                std::int32_t length = 0;
                UChar32 c = 0;
                U8_NEXT(reinterpret_cast<const std::uint8_t*>(token.data()), length,
                        static_cast<std::int32_t>(token.size()), c);
                const bool standsAlone = c >= 0 && static_cast<std::size_t>(length) == token.size() &&
                                         u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK) == U_GCB_OTHER &&
                                         !u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC) &&
                                         !u_hasBinaryProperty(c, UCHAR_WHITE_SPACE) && u_tolower(c) == c &&
                                         u_toupper(c) == c && lowercased(token) == token;
                if (!standsAlone) usable = false;
                std::vector<Candidate> owners;
                for (const OperatorPtr& op : operators.operatorForToken(token)) owners.push_back(Candidate{op.get(), roleOf(*op)});
                glyphs.push_back(Glyph{c, std::move(owners)});
                continue;
            }
            const bool alone = token.size() == 1 && first > 0x20 && first != 0x7F && !std::isalnum(first) &&
                               first != '.' && first != '$' && first != '"' && first != '\'';
            if (!alone) usable = false;
        }
        if (!usable) return;
        for (unsigned c = 0; c < 128; ++c) {
            for (const OperatorPtr& op : operators.operatorForToken(std::string(1, static_cast<char>(c)))) {
                candidates[c].push_back(Candidate{op.get(), roleOf(*op)});
                isOperatorCharacter.set(c);
            }
        }
    }

    // The operators written as the character outside ASCII at `position`, and its length; none when the
    // character is no operator of its own there.
    const Glyph* glyphAt(std::string_view text, std::size_t position, std::size_t& length) const {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        const auto size = static_cast<std::int32_t>(text.size());
        auto at = static_cast<std::int32_t>(position);
        UChar32 c = 0;
        U8_NEXT(bytes, at, size, c);
        if (c < 0) return nullptr;
        for (const Glyph& glyph : glyphs) {
            if (glyph.codePoint != c) continue;
            // What follows must begin a character of its own: ASCII, or another operator of this kind.
            if (at < size && bytes[at] >= 0x80) {
                std::int32_t after = at;
                UChar32 next = 0;
                U8_NEXT(bytes, after, size, next);
                const bool followedByGlyph = std::any_of(glyphs.begin(), glyphs.end(),
                                                         [&](const Glyph& other) { return other.codePoint == next; });
                if (!followedByGlyph) return nullptr;
            }
            length = static_cast<std::size_t>(at) - position;
            return &glyph;
        }
        return nullptr;
    }
};

OperatorTable& operatorTable(const OperatorSet& operators) {
    thread_local OperatorTable table;
    if (table.set != &operators || table.version != operators.version()) table.rebuild(operators);
    return table;
}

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

// The operators the resolver inserts around the missing arguments of a function named without "(".
const Candidate& insertedOpenParenthesis() {
    static const Operator op("open_paren", Arity::unary, Associativity::right, {"("});
    static const Candidate candidate{&op, Role::open};
    return candidate;
}
const Candidate& insertedCloseParenthesis() {
    static const Operator op("close_paren", Arity::unary, Associativity::left, {")"});
    static const Candidate candidate{&op, Role::close};
    return candidate;
}

// A resolved token in sixteen bytes: a number, a name (as a piece of the text) or an operator.
struct Token {
    enum class Kind : std::uint8_t { number, identifier, operatorToken };
    Kind kind = Kind::number;
    Role role = Role::leaf;
    std::uint32_t nameLength = 0;
    union {
        double number;
        const Operator* op;
        std::uint32_t nameStart;
    };

    static Token numberToken(double value) {
        Token token;
        token.number = value;
        return token;
    }
    static Token identifierToken(std::size_t start, std::size_t length) {
        Token token;
        token.kind = Kind::identifier;
        token.nameStart = static_cast<std::uint32_t>(start);
        token.nameLength = static_cast<std::uint32_t>(length);
        return token;
    }
    static Token operatorToken(const Candidate& candidate) {
        Token token;
        token.kind = Kind::operatorToken;
        token.role = candidate.role;
        token.op = candidate.op;
        return token;
    }

    bool isValueEnd() const { return kind == Kind::number || (kind == Kind::operatorToken && op->isPostfix()); }
    bool isValueStart() const { return kind != Kind::operatorToken || op->isPrefix(); }

private:
    Token() : number(0) {}
};

Token operatorToken(const Candidate& candidate) { return Token::operatorToken(candidate); }

bool isSeparator(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

double numeralValue(std::string_view numeral) {
    double value = 0;
    const auto result = std::from_chars(numeral.data(), numeral.data() + numeral.size(), value);
    if (result.ec == std::errc() && result.ptr == numeral.data() + numeral.size()) return value;
    return decimalNumeralValue(numeral);
}

// The resolver's choice among the operators that own one text.
const Candidate* chooseOperator(const std::vector<Candidate>& candidates, const Token* previous) {
    if (candidates.size() == 1) return &candidates.front();
    const auto firstOf = [&](Arity arity, std::optional<Associativity> associativity) -> const Candidate* {
        for (const Candidate& candidate : candidates) {
            const Operator& op = *candidate.op;
            if (op.arity() == arity && (!associativity || op.associativity() == *associativity)) return &candidate;
        }
        return nullptr;
    };
    if (!previous) return firstOf(Arity::unary, Associativity::right);
    if (previous->kind == Token::Kind::operatorToken) {
        if (previous->op->isBinary() || previous->op->associativity() == Associativity::right) {
            return firstOf(Arity::unary, Associativity::right);
        }
    }
    if (const Candidate* postfix = firstOf(Arity::unary, Associativity::left)) return postfix;
    if (const Candidate* binary = firstOf(Arity::binary, std::nullopt)) return binary;
    if (previous->kind == Token::Kind::operatorToken) return nullptr;
    return firstOf(Arity::unary, Associativity::right);
}

// Tokenizer and resolver in one pass, a token at a time: each raw token is read when the grouper asks for the
// next token, resolved, and queued behind the tokens the resolver inserts before it.
class TokenStream {
public:
    TokenStream(std::string_view text, const OperatorTable& table, const OperatorSet& operators)
        : text_(text), table_(table), operators_(operators) {}

    // The next token, left in place; null at the end of the text or when the text needs the full parser.
    const Token* peek() {
        if (queueStart_ == queueEnd_ && !readNext()) return nullptr;
        return &queue_[queueStart_];
    }
    void take() { ++queueStart_; }
    bool failed() const { return failed_; }

private:
    bool fail() {
        failed_ = true;
        return false;
    }

    void queue(const Token& token) {
        queue_[queueEnd_++] = token;
        last_ = token;
        hasLast_ = true;
    }

    // A function named without "(" is called with no arguments; a value followed by a value multiplies.
    void queueWithInsertions(const Token& reading) {
        queueStart_ = queueEnd_ = 0;
        if (hasLast_ && last_.kind == Token::Kind::identifier && reading.role != Role::open) {
            queue(operatorToken(insertedOpenParenthesis()));
            queue(operatorToken(insertedCloseParenthesis()));
        }
        if (hasLast_ && last_.isValueEnd() && reading.isValueStart()) {
            queue(operatorToken(table_.implicitMultiply));
        }
        queue(reading);
    }

    bool readNext() {
        if (failed_ || finished_) return false;
        const std::string_view text = text_;
        const std::size_t end = text.size();
        while (position_ < end && isSeparator(text[position_])) ++position_;
        if (position_ == end) {
            finished_ = true;
            queueStart_ = queueEnd_ = 0;
            if (hasLast_ && last_.kind == Token::Kind::identifier) {
                queue(operatorToken(insertedOpenParenthesis()));
                queue(operatorToken(insertedCloseParenthesis()));
            }
            return queueEnd_ > 0;
        }
        const Token* previous = hasLast_ ? &last_ : nullptr;
        const char c = text[position_];
        std::size_t glyphLength = 0;
        if (static_cast<unsigned char>(c) >= 0x80) {
            const OperatorTable::Glyph* glyph = table_.glyphAt(text, position_, glyphLength);
            if (!glyph) return fail();
            const Candidate* chosen = chooseOperator(glyph->candidates, previous);
            if (!chosen) return fail();
            position_ += glyphLength;
            queueWithInsertions(operatorToken(*chosen));
            return true;
        }
        if (isDigit(c) || c == '.') {
            // "0x" and "0o" start hex and octal numbers.
            if (c == '0' && position_ + 1 < end &&
                ((text[position_ + 1] | 0x20) == 'x' || (text[position_ + 1] | 0x20) == 'o')) {
                return fail();
            }
            const std::size_t start = position_;
            while (position_ < end && isDigit(text[position_])) ++position_;
            if (position_ < end && text[position_] == '.') {
                ++position_;
                while (position_ < end && isDigit(text[position_])) ++position_;
            }
            // A lone "." is read as a name by the full parser.
            if (text.substr(start, position_ - start) == ".") return fail();
            if (position_ < end && (text[position_] == 'e' || text[position_] == 'E')) {
                const std::size_t mark = position_++;
                if (position_ < end && (text[position_] == '+' || text[position_] == '-')) {
                    ++position_;
                } else if (text.substr(position_, 3) == "\u2212") {
                    position_ += 3;
                }
                const std::size_t digits = position_;
                while (position_ < end && isDigit(text[position_])) ++position_;
                if (position_ == digits) position_ = mark;
            }
            queueWithInsertions(Token::numberToken(numeralValue(text.substr(start, position_ - start))));
            return true;
        }
        if (table_.isOperatorCharacter.test(static_cast<unsigned char>(c))) {
            const Candidate* chosen = chooseOperator(table_.candidates[static_cast<unsigned char>(c)], previous);
            if (!chosen) return fail();
            ++position_;
            queueWithInsertions(operatorToken(*chosen));
            return true;
        }
        if (c == '$' || c == '"' || c == '\'') return fail();
        const std::size_t start = position_;
        while (position_ < end) {
            const char n = text[position_];
            if (static_cast<unsigned char>(n) >= 0x80) {
                // An operator outside ASCII ends the name; any other such character is left to the full parser.
                if (!table_.glyphAt(text, position_, glyphLength)) return fail();
                break;
            }
            if (n == ' ' || n == '\t' || (!isLetter(n) && table_.isOperatorCharacter.test(static_cast<unsigned char>(n)))) {
                break;
            }
            // Only names a function could have; anything else is left to the full parser.
            if (!isLetter(n) && !isDigit(n) && n != '_' && n != '.') return fail();
            ++position_;
        }
        queueWithInsertions(Token::identifierToken(start, position_ - start));
        return true;
    }

    std::string_view text_;
    const OperatorTable& table_;
    const OperatorSet& operators_;
    std::size_t position_ = 0;
    std::array<Token, 4> queue_{Token::numberToken(0), Token::numberToken(0), Token::numberToken(0),
                                Token::numberToken(0)};
    std::size_t queueStart_ = 0;
    std::size_t queueEnd_ = 0;
    Token last_ = Token::numberToken(0);  // the last token queued: the resolver's previous token
    bool hasLast_ = false;
    bool finished_ = false;
    bool failed_ = false;
};

// A member of a group: an operator not yet applied, or a value.
struct Member {
    const Operator* op = nullptr;
    double value = 0;
};

enum class FrameType : std::uint8_t { root, parentheses, call, argument };
struct Frame {
    FrameType type;
    std::uint32_t membersStart;
    std::uint32_t nameStart = 0;  // of a call, in the text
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
          usesDefaultFunctions_(&functions_ == defaultFunctionSet()),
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
        switch (count == 2 ? resolved.arithmetic : count == 1 && resolved.arithmetic == Arithmetic::negate
                                                                   ? Arithmetic::negate
                                                                   : Arithmetic::none) {
            case Arithmetic::add: return operands[0] + operands[1];
            case Arithmetic::subtract: return operands[0] - operands[1];
            case Arithmetic::multiply: return operands[0] * operands[1];
            case Arithmetic::divide:
                if (operands[1] == 0) return leftToFullPath();
                return operands[0] / operands[1];
            case Arithmetic::power: return std::pow(operands[0], operands[1]);
            case Arithmetic::negate: return -operands[0];
            case Arithmetic::none: break;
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
        const OperatorFunction entry{&op, function, arithmeticOf(function)};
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
    OperatorTable& table = operatorTable(operators);
    if (!table.usable) return std::nullopt;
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
    TokenStream tokens(text, table, operators);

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

    for (;;) {
        const Frame& frame = frames.back();
        const Token* peek = tokens.peek();
        if (!peek && tokens.failed()) return std::nullopt;
        if (frame.type == FrameType::call) {
            if (!peek) return std::nullopt;
            if (peek->role != Role::close) {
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
            const Function* function = computation.functionNamed(text.substr(frame.nameStart, frame.nameLength));
            Either<double> result = computation.call(function, arguments.data(), arguments.size());
            if (!result) return std::nullopt;
            closeTop(Member{nullptr, result.value()});
            continue;
        }
        if (frame.type == FrameType::argument && (!peek || peek->role == Role::close || peek->role == Role::comma)) {
            if (peek && peek->role == Role::comma) tokens.take();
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
        if (frame.type == FrameType::parentheses && peek->role == Role::close) {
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
                if (!opening || opening->role != Role::open) return std::nullopt;
                tokens.take();
                frames.push_back(Frame{FrameType::call, membersSize(), token.nameStart, token.nameLength});
                break;
            }
            case Token::Kind::operatorToken:
                if (token.role == Role::open) {
                    frames.push_back(Frame{FrameType::parentheses, membersSize()});
                } else if (token.role == Role::leaf) {
                    members.push_back(Member{token.op, 0});
                } else {
                    // A ")" with no group open, or a "," outside a call (a function the evaluator lacks).
                    return std::nullopt;
                }
                break;
        }
    }
}

}  // namespace zentaro::engine
