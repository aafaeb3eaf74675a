// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/CharacterRange.h"
#include "engine/Operator.h"

#include <optional>
#include <string>
#include <string_view>

namespace zentaro::engine {

// A token with its meaning: a number with its value, a variable or identifier with its name, or an operator
// of the configuration's set. Tokens the resolver inserts have empty ranges.
class ResolvedToken {
public:
    enum class Kind { number, variable, identifier, operatorToken };

    static ResolvedToken number(double value, std::string string, CharacterRange range);
    static ResolvedToken variable(std::string name, CharacterRange range);
    static ResolvedToken identifier(std::string name, CharacterRange range);
    static ResolvedToken operatorToken(OperatorPtr op, std::string string, CharacterRange range);

    Kind kind() const { return kind_; }
    const std::string& string() const { return string_; }
    CharacterRange range() const { return range_; }
    void setRange(CharacterRange range) { range_ = range; }

    bool isNumber() const { return kind_ == Kind::number; }
    bool isVariable() const { return kind_ == Kind::variable; }
    bool isIdentifier() const { return kind_ == Kind::identifier; }
    bool isOperator() const { return kind_ == Kind::operatorToken; }

    std::optional<double> number() const;
    // The name of a variable or identifier token; none for the other kinds.
    std::optional<std::string_view> variable() const;
    std::optional<std::string_view> identifier() const;
    const OperatorPtr& resolvedOperator() const { return operator_; }
    std::optional<BuiltInOperator> builtInOperator() const;

    double numberValue() const { return number_; }
    // Whether this is an operator token whose operator plays `role` ("(", ")", "," ...).
    bool hasOperatorRole(Operator::Role role) const { return operator_ && operator_->role() == role; }

    // A value end may only be followed by a new operand through an operator: numbers, variables, postfix and ")".
    bool isValueEnd() const;
    // A value start begins an operand: numbers, variables, identifiers, prefix operators and "(".
    bool isValueStart() const;

private:
    Kind kind_ = Kind::number;
    double number_ = 0;
    OperatorPtr operator_;
    std::string string_;
    CharacterRange range_;
};

}  // namespace zentaro::engine
