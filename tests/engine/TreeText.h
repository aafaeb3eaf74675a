// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Expression.h"
#include "engine/NumberText.h"

#include <string>

namespace zentaro::engine::testing {

// A tree in call form, e.g. "add(2, multiply(3, 4))", so that tests can see its structure.
inline std::string treeText(const Expression& node) {
    const ExpressionKind& kind = node.kind();
    switch (kind.kindCase()) {
    case ExpressionKind::Case::number:
        return shortestNumberText(kind.numberValue());
    case ExpressionKind::Case::variable:
        return "$" + kind.name();
    case ExpressionKind::Case::function: {
        std::string text = kind.name() + "(";
        for (std::size_t i = 0; i < kind.arguments().size(); ++i) {
            if (i > 0) text += ", ";
            text += treeText(*kind.arguments()[i]);
        }
        return text + ")";
    }
    }
    return {};
}

// The same with each node's range after it: "add@0..3(2@0..1, 3@2..3)".
inline std::string treeTextWithRanges(const Expression& node) {
    const std::string range = "@" + std::to_string(node.range().lower) + ".." + std::to_string(node.range().upper);
    const ExpressionKind& kind = node.kind();
    if (!kind.isFunction()) return treeText(node) + range;
    std::string text = kind.name() + range + "(";
    for (std::size_t i = 0; i < kind.arguments().size(); ++i) {
        if (i > 0) text += ", ";
        text += treeTextWithRanges(*kind.arguments()[i]);
    }
    return text + ")";
}

}  // namespace zentaro::engine::testing
