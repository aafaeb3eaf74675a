// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/CharacterRange.h"
#include "engine/Operator.h"

#include <ostream>
#include <string>
#include <string_view>

namespace zentaro::engine {

// The one error type of the engine: what went wrong and where in the text.
class MathParserError {
public:
    // Every kind once, in this order; the first four carry a payload. The enumeration, the names and the count
    // are all written from this one list.
#define ZENTARO_MATH_PARSER_ERROR_KINDS(KIND) \
    KIND(missingLeftOperand)                  \
    KIND(missingRightOperand)                 \
    KIND(unknownFunction)                     \
    KIND(unknownVariable)                     \
    KIND(cannotParseNumber)                   \
    KIND(cannotParseHexNumber)                \
    KIND(cannotParseOctalNumber)              \
    KIND(cannotParseFractionalNumber)         \
    KIND(cannotParseExponent)                 \
    KIND(cannotParseIdentifier)               \
    KIND(cannotParseVariable)                 \
    KIND(cannotParseQuotedVariable)           \
    KIND(cannotParseOperator)                 \
    KIND(zeroLengthVariable)                  \
    KIND(cannotParseLocalizedNumber)          \
    KIND(unknownOperator)                     \
    KIND(ambiguousOperator)                   \
    KIND(missingOpenParenthesis)              \
    KIND(missingCloseParenthesis)             \
    KIND(emptyFunctionArgument)               \
    KIND(emptyGroup)                          \
    KIND(invalidFormat)                       \
    KIND(divideByZero)                        \
    KIND(invalidArguments)
#define ZENTARO_KIND_ENUMERATOR(kind) kind,
#define ZENTARO_KIND_ONE(kind) +1
    enum class Kind { ZENTARO_MATH_PARSER_ERROR_KINDS(ZENTARO_KIND_ENUMERATOR) };
    static constexpr int kindCount = 0 ZENTARO_MATH_PARSER_ERROR_KINDS(ZENTARO_KIND_ONE);
#undef ZENTARO_KIND_ONE
#undef ZENTARO_KIND_ENUMERATOR

    MathParserError(Kind kind, CharacterRange range) : kind_(kind), range_(range) {}

    static MathParserError missingLeftOperand(const Operator& op, CharacterRange range);
    static MathParserError missingRightOperand(const Operator& op, CharacterRange range);
    static MathParserError unknownFunction(std::string name, CharacterRange range);
    static MathParserError unknownVariable(std::string name, CharacterRange range);

    Kind kind() const { return kind_; }
    CharacterRange range() const { return range_; }
    // The unknown function's or variable's name as written; empty for the other kinds.
    const std::string& payloadName() const { return name_; }

    // "missingRightOperand(add)", "cannotParseNumber": the kind with its payload.
    std::string kindDescription() const;
    // "missingRightOperand(add) 1..2"
    std::string description() const;

    // Same kind and equal payloads (operators by function, arity and associativity; names canonically).
    bool sameKind(const MathParserError& other) const;
    // Same kind, payload and range.
    friend bool operator==(const MathParserError& a, const MathParserError& b) {
        return a.sameKind(b) && a.range_ == b.range_;
    }

private:
    Kind kind_;
    CharacterRange range_;
    OperatorPtr operator_;
    std::string name_;
};

// The kind's name, as the list writes it. A kind written into the enumeration but not the list has no case
// here, which the compiler refuses.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr std::string_view kindName(MathParserError::Kind kind) {
    switch (kind) {
#define ZENTARO_KIND_CASE(kind)       \
    case MathParserError::Kind::kind: \
        return #kind;
        ZENTARO_MATH_PARSER_ERROR_KINDS(ZENTARO_KIND_CASE)
#undef ZENTARO_KIND_CASE
    }
    return {};
}
#pragma GCC diagnostic pop

inline std::ostream& operator<<(std::ostream& out, const MathParserError& error) { return out << error.description(); }

}  // namespace zentaro::engine
