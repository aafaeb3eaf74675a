// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Either.h"
#include "engine/GroupedToken.h"
#include "engine/TokenResolver.h"

#include <string_view>

namespace zentaro::engine {

// Turns the flat resolved tokens into a tree of parenthesised groups and function calls, and reports
// unbalanced parentheses and empty arguments. Groups of one member are replaced by that member.
class TokenGrouper {
public:
    explicit TokenGrouper(TokenResolver resolver) : resolver_(std::move(resolver)) {}
    // With the default configuration.
    explicit TokenGrouper(std::string_view string);

    Either<GroupedTokenTree> group();

private:
    class TreeGrouping;
    TokenResolver resolver_;
};

}  // namespace zentaro::engine
