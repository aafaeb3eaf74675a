#pragma once

// Internal to the engine: the tokenizer and resolver of the one-shot reading of a text (QuickTextEvaluation),
// for the texts it reads itself.

#include "engine/Function.h"
#include "engine/FunctionSet.h"
#include "engine/Operator.h"
#include "engine/OperatorSet.h"

#include <unicode/umachine.h>

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zentaro::engine::quick {

// What the grouper makes of an operator: the start or end of a group, an argument separator, or a leaf.
enum class Role : std::uint8_t { leaf, open, close, comma };

// An operator that owns a text, with what the grouper makes of it.
struct Candidate {
    const Operator* op;
    Role role;
};

// The built-in arithmetic the evaluator's function for an operator computes, if it is one of them.
enum class Arithmetic : std::uint8_t { none, add, subtract, multiply, divide, power, negate };
Arithmetic arithmeticOf(const Function* function);

struct OperatorFunction {
    const Operator* op;
    const Function* function;
    Arithmetic arithmetic;
};

// The function set of the process-wide evaluator, which lives as long as the process.
const FunctionSet* defaultFunctionSet();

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
    // The precedences at which every operator of the set is binary and of one associativity: there the group's
    // reduction applies the operators strictly from left to right, or strictly from right to left.
    struct UniformLevel {
        int precedence;
        Operator::Associativity associativity;
    };
    std::vector<UniformLevel> uniformBinaryLevels;

    void rebuild(const OperatorSet& operators);
    // The associativity of every operator of a uniform binary level; none for any other level.
    std::optional<Operator::Associativity> uniformBinaryAssociativity(int precedence) const;

    // The operators written as the character outside ASCII at `position`, and its length; none when the
    // character is no operator of its own there.
    const Glyph* glyphAt(std::string_view text, std::size_t position, std::size_t& length) const;
};

// The table of an operator set for this thread, rebuilt when the set has changed.
OperatorTable& operatorTable(const OperatorSet& operators);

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

// The operators the resolver inserts around the missing arguments of a function named without "(".
const Candidate& insertedOpenParenthesis();
const Candidate& insertedCloseParenthesis();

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
            queue(Token::operatorToken(insertedOpenParenthesis()));
            queue(Token::operatorToken(insertedCloseParenthesis()));
        }
        if (hasLast_ && last_.isValueEnd() && reading.isValueStart()) {
            queue(Token::operatorToken(table_.implicitMultiply));
        }
        queue(reading);
    }

    bool readNext();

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

}  // namespace zentaro::engine::quick
