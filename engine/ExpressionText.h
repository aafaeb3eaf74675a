// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Expression.h"
#include "engine/OperatorSet.h"

#include <string>

namespace zentaro::engine {

// A tree as text that the parser reads back as the same tree: operators in the notation of `operators`, with
// parentheses wherever a child binds more loosely than its parent or where associativity needs them, and an
// implicit product as its two factors side by side ("2.0($x)"). Unlike `description`, it shows the tree's shape.
std::string readableText(const Expression& tree, const OperatorSet& operators);

// A tree as nested calls, every operator by its function name: "add(2.0, multiply(3.0, 4.0))".
std::string callText(const Expression& tree);

}  // namespace zentaro::engine
