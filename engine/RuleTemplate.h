// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace zentaro::engine {

// Placeholder prefixes of rewrite patterns. A pattern's function node whose name starts with one of them
// (written as a bare name such as "__exp1") binds a subtree; the full name identifies the binding.
struct RuleTemplate {
    RuleTemplate() = delete;

    // Matches any node.
    static constexpr std::string_view anyExpression = "__exp";
    // Matches a number node.
    static constexpr std::string_view anyNumber = "__num";
    // Matches a variable node.
    static constexpr std::string_view anyVariable = "__var";
    // Matches a function node; its arguments are not examined.
    static constexpr std::string_view anyFunction = "__func";
};

}  // namespace zentaro::engine
