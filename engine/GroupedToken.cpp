// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GroupedToken.h"

#include "engine/NumberText.h"

#include <variant>

namespace zentaro::engine {

// Prints the grouped-token tree as one line of text, using an explicit stack instead of recursion
// so that deep nesting does not use up the call stack. The stack holds node indices still to be
// printed and literal pieces such as ", " and ")". Leaves append their text and go straight on to
// the next piece, while functions and groups append their opening and leave the rest on the stack.
std::string GroupedTokenTree::structure() const {
    using Piece = std::variant<std::uint32_t, std::string_view>;
    std::string text;
    std::vector<Piece> pending{rootIndex_};
    while (!pending.empty()) {
        const Piece piece = pending.back();
        pending.pop_back();
        if (const auto* literal = std::get_if<std::string_view>(&piece)) {
            text += *literal;
            continue;
        }
        const GroupedToken& token = nodes_[std::get<std::uint32_t>(piece)];
        switch (token.kind) {
        case GroupedToken::Kind::number:
            text += shortestNumberText(token.number);
            continue;
        case GroupedToken::Kind::variable:
            text += "$" + name(token);
            continue;
        case GroupedToken::Kind::operatorToken:
            text += "op(" + token.op->function() + ")";
            continue;
        case GroupedToken::Kind::function:
            text += "function(" + name(token) + (token.childCount > 0 ? ": " : "");
            break;
        case GroupedToken::Kind::group:
            text += "group(";
            break;
        }
        // The piece pushed last comes off first, so the closing goes in first and the members
        // follow from last to first. Members 1 and op(add) are pushed as ")", op(add), ", ", 1 and
        // print as "1, op(add))".
        pending.emplace_back(std::string_view(")"));
        const auto members = children(token);
        for (std::size_t i = members.size(); i-- > 0;) {
            pending.emplace_back(members[i]);
            if (i > 0) pending.emplace_back(std::string_view(", "));
        }
    }
    return text;
}

}  // namespace zentaro::engine
