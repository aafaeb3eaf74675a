#pragma once

#include "engine/Either.h"
#include "engine/Evaluator.h"
#include "engine/ExpressionParser.h"
#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zentaro::engine::testing {

// "5", "nan", or "error divideByZero 0..3": one comparable text for a value or an error.
inline std::string outcomeText(const Either<double>& result) {
    return result ? shortestNumberText(result.value()) : "error " + result.error().description();
}

// Parses with the configuration and evaluates; a parse error fails the test.
inline Either<double> evaluateParsed(std::string_view text, const Evaluator& evaluator,
                                     const SubstitutionMap& substitutions = SubstitutionMap::none(),
                                     const Configuration& configuration = Configuration::defaultConfiguration()) {
    const Either<ExpressionPtr> parsed = parseExpression(text, configuration);
    if (!parsed) {
        ADD_FAILURE() << "cannot parse \"" << text << "\": " << parsed.error();
        return parsed.error();
    }
    return evaluator.evaluate(*parsed.value(), substitutions);
}

inline ExpressionPtr parsed(std::string_view text,
                            const Configuration& configuration = Configuration::defaultConfiguration()) {
    Either<ExpressionPtr> tree = parseExpression(text, configuration);
    if (!tree) {
        ADD_FAILURE() << "cannot parse \"" << text << "\": " << tree.error();
        return Expression::number(0, {});
    }
    return std::move(tree).value();
}

// A tree in call form, optionally with each node's range: "add@0..3(2@0..1, $x@2..3)" or "add(2, $x)".
inline std::string shapeText(const Expression& root, bool withRanges = true) {
    std::string text;
    std::vector<std::variant<const Expression*, std::string>> pending{&root};
    while (!pending.empty()) {
        auto piece = std::move(pending.back());
        pending.pop_back();
        if (auto* literal = std::get_if<std::string>(&piece)) {
            text += *literal;
            continue;
        }
        const Expression& node = *std::get<const Expression*>(piece);
        const ExpressionKind& kind = node.kind();
        const std::string range =
            withRanges ? "@" + std::to_string(node.range().lower) + ".." + std::to_string(node.range().upper) : "";
        if (kind.isNumber()) {
            text += shortestNumberText(kind.numberValue()) + range;
        } else if (kind.isVariable()) {
            text += "$" + kind.name() + range;
        } else {
            text += kind.name() + range + "(";
            pending.emplace_back(std::string(")"));
            for (std::size_t i = kind.arguments().size(); i-- > 0;) {
                pending.emplace_back(kind.arguments()[i].get());
                if (i > 0) pending.emplace_back(std::string(", "));
            }
        }
    }
    return text;
}

inline std::string callText(const Expression& root) { return shapeText(root, false); }

// A left-leaning chain f(f(f(leaf, leaf), leaf), leaf) of `depth` calls, as a long text would parse.
inline ExpressionPtr leftChain(const std::string& function, std::size_t depth, double leaf) {
    ExpressionPtr tree = Expression::number(leaf, {0, 1});
    for (std::size_t i = 0; i < depth; ++i) {
        const auto at = static_cast<std::int64_t>(2 * i + 2);
        tree = Expression::function(function, {tree, Expression::number(leaf, {at, at + 1})}, {0, at + 1});
    }
    return tree;
}

}  // namespace zentaro::engine::testing
