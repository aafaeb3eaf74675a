// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Either.h"
#include "engine/Evaluator.h"
#include "engine/ExpressionParser.h"
#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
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

// Values compared bit for bit, so that -0 and 0 differ; errors by kind, payload and range. Every NaN is one
// value: nothing tells NaNs apart, and the sign a NaN gets depends on the order the compiler chose for the
// operands of a commutative operation.
inline std::string exactText(const Either<double>& outcome) {
    if (!outcome) return "error " + outcome.error().description();
    if (std::isnan(outcome.value())) return "nan";
    std::uint64_t bits = 0;
    std::memcpy(&bits, &outcome.value(), sizeof bits);
    return outcomeText(outcome) + " #" + std::to_string(bits);
}

// Texts of the pieces a calculation is made of, ASCII and not, with constructs the fast paths leave alone.
inline std::string randomText(std::mt19937& random) {
    static const std::array<const char*, 56> pieces{
        "1",      "0",       "7",      "2.5",    ".5",     "5.",     "1e3",      "2E-2",   "1e",      "1e308",
        ".",      "0x1F",    "0o7",    "+",      "-",      "*",      "/",        "%",      "^",       "!",
        "(",      ")",       ",",      " ",      "\t",     "\r\n",   "pi",       "e",      "sin(",    "cos",
        "max(",   "min(",    "sqrt(",  "mod(",   "abs",    "sum(",   "average(", "l_if(",  "random(", "percent(",
        "count(", "nosuch(", "$x",     "\"y\"",  "SIN(",   "\u221A", "\u00D7",   "\u2212", "\u00B2",  "\u00BD",
        "_a",     "@",       "\u0301", "\u00F7", "\u00B0", "\u200D"};
    std::string text;
    const int length = std::uniform_int_distribution<int>(1, 20)(random);
    for (int i = 0; i < length; ++i) {
        text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
    }
    return text;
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
