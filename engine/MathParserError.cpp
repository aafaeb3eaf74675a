// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/MathParserError.h"

#include "engine/UnicodeText.h"

#include <memory>

namespace zentaro::engine {

// Builds errors that carry a payload, turns them into text and compares them. The factories go
// through the plain constructor and then add either an operator or a name, so at most one of the
// two is filled. The operator is copied into shared storage, which lets an error outlive the
// operator it was made from.
MathParserError MathParserError::missingLeftOperand(const Operator& op, CharacterRange range) {
    MathParserError error(Kind::missingLeftOperand, range);
    error.operator_ = std::make_shared<Operator>(op);
    return error;
}

MathParserError MathParserError::missingRightOperand(const Operator& op, CharacterRange range) {
    MathParserError error(Kind::missingRightOperand, range);
    error.operator_ = std::make_shared<Operator>(op);
    return error;
}

MathParserError MathParserError::unknownFunction(std::string name, CharacterRange range) {
    MathParserError error(Kind::unknownFunction, range);
    error.name_ = std::move(name);
    return error;
}

MathParserError MathParserError::unknownVariable(std::string name, CharacterRange range) {
    MathParserError error(Kind::unknownVariable, range);
    error.name_ = std::move(name);
    return error;
}

std::string MathParserError::kindDescription() const {
    std::string text(kindName(kind_));
    // The payload operator decides before the kind does, so an operand error made with the plain
    // constructor prints its bare kind name.
    if (operator_) {
        text += "(" + operator_->function() + ")";
    } else if (kind_ == Kind::unknownFunction || kind_ == Kind::unknownVariable) {
        text += "(" + name_ + ")";
    }
    return text;
}

std::string MathParserError::description() const {
    return kindDescription() + " " + std::to_string(range_.lower) + ".." + std::to_string(range_.upper);
}

// Ranges are left out, so equal mistakes at different places match.
bool MathParserError::sameKind(const MathParserError& other) const {
    if (kind_ != other.kind_) return false;
    // If just one side has an operator the errors differ; names are compared only when neither has
    // one.
    if (operator_ || other.operator_) return operator_ && other.operator_ && *operator_ == *other.operator_;
    return canonicallyEqual(name_, other.name_);
}

}  // namespace zentaro::engine
