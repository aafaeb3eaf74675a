// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ExpressionParser.h"

#include "engine/Expressionizer.h"

namespace zentaro::engine {

// Chains the parsing stages as nested objects, each built on the one before it, and lets the last
// one, through expression(), deliver either the tree or the error.
Either<ExpressionPtr> parseExpression(std::string_view text, const Configuration& configuration) {
    return Expressionizer(TokenGrouper(TokenResolver(Tokenizer(text, configuration)))).expression();
}

Either<ExpressionPtr> parseExpression(std::string_view text, std::shared_ptr<OperatorSet> operatorSet,
                                      TokenResolverOptions options, std::optional<std::string> locale) {
    // The temporary Configuration lives until this full expression ends, so it outlasts the parse
    // that refers to it.
    return parseExpression(text, Configuration::fromOptions(std::move(operatorSet), options, std::move(locale)));
}

}  // namespace zentaro::engine
