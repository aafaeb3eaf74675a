// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Either.h"
#include "engine/Expression.h"
#include "engine/GroupedToken.h"

#include <cstdint>
#include <functional>
#include <span>

namespace zentaro::engine {

// Builds the expression of one grouped token that is not an operator; the reduction asks for an operand's
// expression only at the moment it uses it, so that the first error met is the one reported.
using OperandBuilder = std::function<Either<ExpressionPtr>(std::uint32_t node)>;

// Reduces the members of a group to one expression: repeatedly applies the tightest operator (the leftmost
// of its level, or the rightmost when that operator is right-associative). Linear in the number of members.
Either<ExpressionPtr> reduceGroup(const GroupedTokenTree& tree, std::span<const std::uint32_t> members,
                                  const OperandBuilder& buildOperand);

}  // namespace zentaro::engine
