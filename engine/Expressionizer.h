// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Either.h"
#include "engine/Expression.h"
#include "engine/TokenGrouper.h"

namespace zentaro::engine {

// Builds the expression tree from the grouped tokens, applying the operators of each group by precedence
// (associativity decides between equals). Every operator becomes a function node named by its function.
class Expressionizer {
public:
    explicit Expressionizer(TokenGrouper grouper) : grouper_(std::move(grouper)) {}

    Either<ExpressionPtr> expression();

private:
    TokenGrouper grouper_;
};

}  // namespace zentaro::engine
