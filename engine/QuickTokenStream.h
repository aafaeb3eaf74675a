// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Internal to the engine: the resolver of the one-shot reading of a text (QuickTextEvaluation), over the
// tokenizer's direct reading of the text's bytes.

#include "engine/Configuration.h"
#include "engine/DirectTokenReader.h"
#include "engine/Function.h"
#include "engine/FunctionSet.h"
#include "engine/Operator.h"
#include "engine/OperatorSet.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zentaro::engine::quick {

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

// What stands before an operator text, which decides which of its owners the resolver takes: the start of the
// text or an operator that awaits its operand (binary, prefix, "("); an operator that ends a value (postfix,
// ")"); a number or a name.
enum class Preceding : std::uint8_t { operandAwaited, valueEndingOperator, operand };
inline constexpr std::size_t precedingKinds = 3;

// A resolved token in sixteen bytes: a number, a name (as a piece of the text) or an operator. It is written
// and read as two whole words: a field written alone and then read with its word (as a copy of the token does)
// would wait for the store to complete, a failed store forward on every token.
class Token {
public:
    enum class Kind : std::uint8_t { number, identifier, operatorToken };

    static Token numberToken(double value) { return Token(Kind::number, {}, false, false, 0, bitsOf(value)); }
    static Token identifierToken(std::size_t start, std::size_t length) {
        return Token(Kind::identifier, {}, false, false, static_cast<std::uint32_t>(length), start);
    }
    static Token operatorToken(const Operator& op) {
        return Token(Kind::operatorToken, op.role(), op.isPrefix(), op.isPostfix(), 0,
                     reinterpret_cast<std::uintptr_t>(&op));
    }

    Kind kind() const { return static_cast<Kind>(header_ & 0xFF); }
    Operator::Role role() const { return static_cast<Operator::Role>((header_ >> 8) & 0xFF); }
    double number() const { return std::bit_cast<double>(payload_); }
    const Operator* op() const { return reinterpret_cast<const Operator*>(static_cast<std::uintptr_t>(payload_)); }
    std::uint32_t nameStart() const { return static_cast<std::uint32_t>(payload_); }
    std::uint32_t nameLength() const { return static_cast<std::uint32_t>(header_ >> 32); }

    // Answered from the token alone: whether its operator is prefix or postfix is kept in it.
    bool isValueEnd() const { return kind() == Kind::number || postfix(); }
    bool isValueStart() const { return kind() != Kind::operatorToken || prefix(); }
    Preceding asPreceding() const {
        if (kind() != Kind::operatorToken) return Preceding::operand;
        return postfix() ? Preceding::valueEndingOperator : Preceding::operandAwaited;
    }

private:
    Token(Kind kind, Operator::Role role, bool prefix, bool postfix, std::uint32_t nameLength, std::uint64_t payload)
        : header_(static_cast<std::uint64_t>(kind) | static_cast<std::uint64_t>(role) << 8 |
                  static_cast<std::uint64_t>(prefix) << 16 | static_cast<std::uint64_t>(postfix) << 17 |
                  static_cast<std::uint64_t>(nameLength) << 32),
          payload_(payload) {}
    static std::uint64_t bitsOf(double value) { return std::bit_cast<std::uint64_t>(value); }
    bool prefix() const { return (header_ >> 16) & 1; }
    bool postfix() const { return (header_ >> 17) & 1; }

    std::uint64_t header_;   // kind, role, whether prefix, whether postfix, the name's length
    std::uint64_t payload_;  // the number's bits, the operator's address or the name's start
};

// The owners of each operator text of a set, in the set's order as the resolver sees them, and what the
// reading derives from the set. Rebuilt when the set changes.
struct OperatorTable {
    struct Owners {
        std::vector<const Operator*> operators;
        // The resolver's choice after each kind of Preceding, as a token; none where it refuses the text.
        std::array<bool, precedingKinds> accepted{};
        std::array<Token, precedingKinds> chosen{Token::numberToken(0), Token::numberToken(0), Token::numberToken(0)};
    };

    const OperatorSet* set = nullptr;
    std::uint64_t version = 0;
    std::array<Owners, 128> asciiOwners;                      // of the texts of one ASCII character
    std::vector<std::pair<std::string, Owners>> otherOwners;  // of every other text
    const Operator* implicitMultiply = nullptr;
    Token implicitMultiplyToken = Token::numberToken(0);
    std::shared_ptr<const OperatorTokenSet> operatorTokens;  // what the tokenizer borrows
    // The functions of the default evaluator's set for these operators, found once (a name found stays).
    std::vector<OperatorFunction> defaultFunctions;
    // The precedences at which every operator of the set is binary and of one associativity: there the group's
    // reduction applies the operators strictly from left to right, or strictly from right to left.
    struct UniformLevel {
        int precedence;
        Operator::Associativity associativity;
    };
    std::vector<UniformLevel> uniformBinaryLevels;
    // The same for the levels below 64, by level: 0 for none, else 1 + the associativity.
    std::array<std::uint8_t, 64> uniformBinaryByLevel{};

    // What the early application of operators asks about an operator: its level, whether it is binary with a
    // level, and whether every operator of that level is binary and of one associativity.
    struct Level {
        int precedence = 0;
        bool binary = false;
        bool uniformBinary = false;
        bool leftToRight = false;
    };
    Level levelOf(const Operator& op) const {
        Level level;
        if (!op.isBinary() || !op.precedence()) return level;
        level.precedence = *op.precedence();
        level.binary = true;
        std::optional<Operator::Associativity> associativity;
        if (level.precedence >= 0 && level.precedence < static_cast<int>(uniformBinaryByLevel.size())) {
            const std::uint8_t known = uniformBinaryByLevel[static_cast<std::size_t>(level.precedence)];
            if (known != 0) associativity = static_cast<Operator::Associativity>(known - 1);
        } else {
            associativity = uniformBinaryAssociativity(level.precedence);
        }
        level.uniformBinary = associativity.has_value();
        level.leftToRight = associativity == Operator::Associativity::left;
        return level;
    }

    void rebuild(const OperatorSet& operators);
    // The associativity of every operator of a uniform binary level; none for any other level.
    std::optional<Operator::Associativity> uniformBinaryAssociativity(int precedence) const;
    // The operators owning exactly this text; null when none does.
    const Owners* ownersOf(std::string_view text) const {
        if (text.size() == 1 && static_cast<unsigned char>(text.front()) < 0x80) {
            const Owners& owners = asciiOwners[static_cast<unsigned char>(text.front())];
            return owners.operators.empty() ? nullptr : &owners;
        }
        return otherOwnersOf(text);
    }
    const Owners* otherOwnersOf(std::string_view text) const;
};

// The table of an operator set for this thread, rebuilt when the set has changed.
OperatorTable& operatorTable(const OperatorSet& operators);

// The resolver over the direct reading of the text's bytes, a token at a time: each raw token is read when the
// grouper asks for the next token, resolved, and queued behind the tokens the resolver inserts before it. What
// only the extractors read (other bases, variables, fractions, superscripts) is left to the full path, which
// reads such texts anyway.
class TokenStream {
public:
    TokenStream(std::string_view text, const OperatorTable& table)
        : text_(text), reader_(*table.operatorTokens), table_(table) {}

    // The next token, left in place; null at the end of the text or when the text needs the full parser.
    const Token* peek() {
        if (queueStart_ == queueEnd_ && !readNext()) return nullptr;
        return &queue_[queueStart_];
    }
    void take() { ++queueStart_; }
    bool failed() const { return failed_; }
    // The text read, of which an identifier token's name is a piece.
    std::string_view text() const { return text_; }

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
        if (hasLast_ && last_.kind() == Token::Kind::identifier && reading.role() != Operator::Role::openGroup) {
            queueArgumentlessCall();
        }
        if (hasLast_ && last_.isValueEnd() && reading.isValueStart()) {
            queue(table_.implicitMultiplyToken);
        }
        queue(reading);
    }
    void queueArgumentlessCall();

    bool readNext();
    // The commonest tokens read straight from the byte at the place: each false where the reader must read.
    [[gnu::always_inline]] inline bool readPlainNumeral();
    [[gnu::always_inline]] inline bool readLoneOperator();
    [[gnu::always_inline]] inline bool readPlainName();
    void finish();

    std::string_view text_;
    DirectTokenReader reader_;
    TextPlace place_;
    const OperatorTable& table_;
    std::array<Token, 4> queue_{Token::numberToken(0), Token::numberToken(0), Token::numberToken(0),
                                Token::numberToken(0)};
    std::size_t queueStart_ = 0;
    std::size_t queueEnd_ = 0;
    Token last_ = Token::numberToken(0);  // the last token queued: the resolver's previous token
    bool hasLast_ = false;
    bool finished_ = false;
    // Texts that must be cut into characters before they are read are left to the full path, which does that
    // once: they are rare in calculations and common among pasted megabytes. Only the reader meets a byte
    // outside ASCII, so the whole text is checked the first time the reader is asked.
    bool suitsReader_ = false;
    bool failed_ = false;
};

}  // namespace zentaro::engine::quick
