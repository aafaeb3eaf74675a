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
    // Declared in this order; the first four carry a payload.
    enum class Kind {
        missingLeftOperand,
        missingRightOperand,
        unknownFunction,
        unknownVariable,
        cannotParseNumber,
        cannotParseHexNumber,
        cannotParseOctalNumber,
        cannotParseFractionalNumber,
        cannotParseExponent,
        cannotParseIdentifier,
        cannotParseVariable,
        cannotParseQuotedVariable,
        cannotParseOperator,
        zeroLengthVariable,
        cannotParseLocalizedNumber,
        unknownOperator,
        ambiguousOperator,
        missingOpenParenthesis,
        missingCloseParenthesis,
        emptyFunctionArgument,
        emptyGroup,
        invalidFormat,
        divideByZero,
        invalidArguments,
    };
    static constexpr int kindCount = 24;

    MathParserError(Kind kind, CharacterRange range) : kind_(kind), range_(range) {}

    static MathParserError missingLeftOperand(const Operator& op, CharacterRange range);
    static MathParserError missingRightOperand(const Operator& op, CharacterRange range);
    static MathParserError unknownFunction(std::string name, CharacterRange range);
    static MathParserError unknownVariable(std::string name, CharacterRange range);

    Kind kind() const { return kind_; }
    CharacterRange range() const { return range_; }
    // The operator of missingLeftOperand / missingRightOperand; null otherwise.
    const OperatorPtr& payloadOperator() const { return operator_; }
    // The name of unknownFunction / unknownVariable, as written; empty otherwise.
    const std::string& payloadName() const { return name_; }
    bool hasPayload() const { return kind_ <= Kind::unknownVariable; }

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

std::string_view kindName(MathParserError::Kind kind);

inline std::ostream& operator<<(std::ostream& out, const MathParserError& error) { return out << error.description(); }

}  // namespace zentaro::engine
