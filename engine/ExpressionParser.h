// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Configuration.h"
#include "engine/Either.h"
#include "engine/Expression.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zentaro::engine {

// Parses a text into an expression tree: tokenizer, resolver, grouper, expression builder.
// The root has no parent; the first error of any stage is the result.
Either<ExpressionPtr> parseExpression(std::string_view text,
                                      const Configuration& configuration = Configuration::defaultConfiguration());

// The same with a configuration built from an operator set, resolver options and an optional locale
// (zero-length variables off, quoted-variable escapes on).
Either<ExpressionPtr> parseExpression(std::string_view text, std::shared_ptr<OperatorSet> operatorSet,
                                      TokenResolverOptions options, std::optional<std::string> locale);

}  // namespace zentaro::engine
