// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ResolvedToken.h"

namespace zentaro::engine {

// Builds tokens through one factory per kind and answers questions about them by that kind. Each
// factory starts from a default token, sets the kind and fills in what that kind uses. One string
// member holds a number's text, a name or an operator's text, so the accessors check the kind
// before they hand it out.
ResolvedToken ResolvedToken::number(double value, std::string string, CharacterRange range) {
    ResolvedToken token;
    token.kind_ = Kind::number;
    token.number_ = value;
    token.string_ = std::move(string);
    token.range_ = range;
    return token;
}

ResolvedToken ResolvedToken::variable(std::string name, CharacterRange range) {
    ResolvedToken token;
    token.kind_ = Kind::variable;
    token.string_ = std::move(name);
    token.range_ = range;
    return token;
}

ResolvedToken ResolvedToken::identifier(std::string name, CharacterRange range) {
    ResolvedToken token;
    token.kind_ = Kind::identifier;
    token.string_ = std::move(name);
    token.range_ = range;
    return token;
}

ResolvedToken ResolvedToken::operatorToken(OperatorPtr op, std::string string, CharacterRange range) {
    ResolvedToken token;
    token.kind_ = Kind::operatorToken;
    token.operator_ = std::move(op);
    token.string_ = std::move(string);
    token.range_ = range;
    return token;
}

std::optional<double> ResolvedToken::number() const {
    if (kind_ != Kind::number) return std::nullopt;
    return number_;
}

// The view points into this token's own string, so it must not outlive the token.
std::optional<std::string_view> ResolvedToken::variable() const {
    if (kind_ != Kind::variable) return std::nullopt;
    return std::string_view(string_);
}

std::optional<std::string_view> ResolvedToken::identifier() const {
    if (kind_ != Kind::identifier) return std::nullopt;
    return std::string_view(string_);
}

// Tests the operator pointer instead of the kind, as only the operator factory sets it.
std::optional<BuiltInOperator> ResolvedToken::builtInOperator() const {
    if (!operator_) return std::nullopt;
    return builtInOperatorFromRawValue(operator_->function());
}

bool ResolvedToken::isValueEnd() const {
    switch (kind_) {
    case Kind::number:
    case Kind::variable:
        return true;
    case Kind::identifier:
        // A name may still be waiting for its arguments: in "sin (" the "(" opens them and does
        // not start a second value.
        return false;
    case Kind::operatorToken:
        // The operator is used without a null check, so an operator token must be made with one.
        return operator_->isPostfix();
    }
    return false;
}

bool ResolvedToken::isValueStart() const {
    switch (kind_) {
    case Kind::number:
    case Kind::variable:
    case Kind::identifier:
        return true;
    case Kind::operatorToken:
        return operator_->isPrefix();
    }
    return false;
}

}  // namespace zentaro::engine
