#pragma once

#include "engine/Expression.h"

namespace zentaro::engine {

// A new tree with the same kinds and ranges, of any depth; the original's nodes are not touched.
ExpressionPtr copyTree(const Expression& root);

}  // namespace zentaro::engine
