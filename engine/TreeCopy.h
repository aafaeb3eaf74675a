// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Expression.h"

#include <functional>

namespace zentaro::engine {

// A new tree with the same kinds and ranges, of any depth; the original's nodes are not touched.
ExpressionPtr copyTree(const Expression& root);

// The same, except that a function node for which `replacement` gives a tree is replaced by that tree
// (its arguments are not visited).
using NodeReplacement = std::function<ExpressionPtr(const Expression& functionNode)>;
ExpressionPtr copyTree(const Expression& root, const NodeReplacement& replacement);

}  // namespace zentaro::engine
