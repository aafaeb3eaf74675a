// SPDX-License-Identifier: GPL-3.0-or-later
// The linear reduction must give exactly the trees and the first errors of the plain definition: apply the
// tightest operator found by a scan from the left, rescanning after every step. This file keeps that plain
// definition and compares both on many generated texts, with operator sets that mix prefix, postfix,
// left- and right-associative operators on one level.
#include "engine/ExpressionParser.h"
#include "engine/Expressionizer.h"
#include "tests/engine/TreeText.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <variant>

namespace zentaro::engine {
namespace {

using testing::treeTextWithRanges;
using Item = std::variant<std::uint32_t, ExpressionPtr>;

// Works on a list whose items are either indices of tokens not built yet or finished expressions.
// Each step replaces an operator and its operands by one expression. Operands are built only when
// an operator takes them, and that timing decides which of several errors is reported first, so it
// is part of the definition being compared.
class PlainReduction {
public:
    // The tree is kept by reference and must outlive this object.
    explicit PlainReduction(const GroupedTokenTree& tree) : tree_(tree) {}

    // Turns one token into an expression, recursing through function arguments and groups.
    // Arguments are built from left to right, and the first that fails ends the call with its
    // error.
    Either<ExpressionPtr> build(std::uint32_t index) {
        const GroupedToken& token = tree_.node(index);
        switch (token.kind) {
        case GroupedToken::Kind::number:
            return Expression::number(token.number, token.range);
        case GroupedToken::Kind::variable:
            return Expression::variable(tree_.name(token), token.range);
        case GroupedToken::Kind::function: {
            std::vector<ExpressionPtr> arguments;
            for (const std::uint32_t argument : tree_.children(token)) {
                Either<ExpressionPtr> built = build(argument);
                if (!built) return built.error();
                arguments.push_back(built.value());
            }
            return Expression::function(tree_.name(token), std::move(arguments), token.range);
        }
        case GroupedToken::Kind::group: {
            const auto members = tree_.children(token);
            // The child indices are copied into a list of their own, so reducing can erase and
            // replace items while the tree stays as it was.
            return reduce(std::vector<Item>(members.begin(), members.end()));
        }
        case GroupedToken::Kind::operatorToken:
            // An operator standing alone has no operands, so reducing it as a list of one always
            // ends in a missing operand: the right one for a prefix operator, the left one for a
            // binary or postfix operator.
            return reduce({index});
        }
        return MathParserError(MathParserError::Kind::invalidFormat, {});
    }

private:
    // Gives null for a finished expression as well as for a token that is no operator, so callers
    // can test a neighbour with one check. The position is not checked; callers rule out the ends
    // of the list first.
    const Operator* opAt(const std::vector<Item>& items, std::size_t i) const {
        const auto* index = std::get_if<std::uint32_t>(&items[i]);
        if (!index) return nullptr;
        const GroupedToken& token = tree_.node(*index);
        return token.kind == GroupedToken::Kind::operatorToken ? token.op : nullptr;
    }
    CharacterRange rangeAt(const std::vector<Item>& items, std::size_t i) const {
        if (const auto* expression = std::get_if<ExpressionPtr>(&items[i])) return (*expression)->range();
        return tree_.node(std::get<std::uint32_t>(items[i])).range;
    }
    // A finished expression is used as it is, and a token is built now. If a binary operator sits
    // where an operand should be, build sees it alone and reports its missing left operand.
    Either<ExpressionPtr> operand(const std::vector<Item>& items, std::size_t i) {
        if (const auto* expression = std::get_if<ExpressionPtr>(&items[i])) return *expression;
        return build(std::get<std::uint32_t>(items[i]));
    }

    // Each pass applies one operator chosen from the whole list, together with any prefix or
    // postfix chain beside it. A successful pass removes at least one item, so the loop must end,
    // either with a single expression or with an error.
    Either<ExpressionPtr> reduce(std::vector<Item> items) {
        for (;;) {
            if (items.size() == 1 && std::holds_alternative<ExpressionPtr>(items[0]))
                return std::get<ExpressionPtr>(items[0]);
            int best = INT_MIN;
            const Operator* chosen = nullptr;
            std::vector<std::size_t> positions;
            for (std::size_t i = 0; i < items.size(); ++i) {
                const Operator* op = opAt(items, i);
                if (!op) continue;
                // Dereferenced without a check, so each operator that gets here must have been
                // given a precedence.
                const int precedence = *op->precedence();
                // Equal precedence adds a position, and a tighter operator starts the list afresh.
                // So chosen stays the leftmost operator of the tightest level.
                if (chosen && precedence == best) {
                    positions.push_back(i);
                } else if (!chosen || precedence > best) {
                    best = precedence;
                    chosen = op;
                    positions = {i};
                }
            }
            if (!chosen) return MathParserError(MathParserError::Kind::invalidFormat, rangeAt(items, 0));
            // The leftmost operator's associativity decides for the whole level, even if others on
            // it differ. With @ on the level of *, "1@2*2" gives positions 1 and 3; @ is
            // right-associative, so position 3 is taken and 2*2 is joined first.
            const std::size_t at =
                chosen->associativity() == Operator::Associativity::right ? positions.back() : positions.front();
            // This may be another operator than chosen, so its own arity has to be looked up for
            // the dispatch below.
            const Operator& op = *opAt(items, at);
            std::optional<MathParserError> failure = op.isBinary()   ? reduceBinary(items, at)
                                                     : op.isPrefix() ? reducePrefix(items, at)
                                                                     : reducePostfix(items, at);
            if (failure) return *failure;
        }
    }

    // Applies the prefix operator at i to what follows it. A further prefix operator there is
    // reduced first, whatever its precedence, so a chain is worked off from the innermost outwards
    // and the result takes the place of the operator at i.
    std::optional<MathParserError> reducePrefix(std::vector<Item>& items, std::size_t i) {
        const Operator& op = *opAt(items, i);
        if (i + 1 == items.size()) return MathParserError::missingRightOperand(op, rangeAt(items, i));
        const Operator* next = opAt(items, i + 1);
        if (next && next->isPrefix()) {
            if (auto failure = reducePrefix(items, i + 1)) return failure;
        }
        Either<ExpressionPtr> value = operand(items, i + 1);
        if (!value) return value.error();
        ExpressionPtr result = value.value();
        // A "positive" operator leaves no node: its operand moves into its place with its range
        // unchanged, so the sign is not covered by it. The list still gets shorter by one.
        if (op.function() != "positive") {
            result = Expression::function(op.function(), {result}, {rangeAt(items, i).lower, result->range().upper});
        }
        // The new range had to be computed before this point, because it reads the operator's
        // item, which is overwritten next.
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        items[i] = result;
        return std::nullopt;
    }

    std::optional<MathParserError> reducePostfix(std::vector<Item>& items, std::size_t i) {
        const Operator& op = *opAt(items, i);
        if (i == 0) return MathParserError::missingLeftOperand(op, rangeAt(items, i));
        const Operator* previous = opAt(items, i - 1);
        if (previous && previous->isPostfix()) {
            // The postfix chain on the left collapses into its operand's place: this operator moves left.
            const std::size_t before = items.size();
            if (auto failure = reducePostfix(items, i - 1)) return failure;
            // With 3!!! and i at 3, the inner calls shrink the list from four items to two, so i
            // becomes 3 - 2 = 1, directly after the finished operand.
            i -= before - items.size();
        }
        Either<ExpressionPtr> value = operand(items, i - 1);
        if (!value) return value.error();
        const ExpressionPtr result = Expression::function(op.function(), {value.value()},
                                                          {value.value()->range().lower, rangeAt(items, i).upper});
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        items[i - 1] = result;
        return std::nullopt;
    }

    // Checks both ends first, then completes the right operand before the left one. If both are
    // faulty, the error on the right is the one reported, so swapping the two halves would change
    // the expected results.
    std::optional<MathParserError> reduceBinary(std::vector<Item>& items, std::size_t i) {
        const Operator& op = *opAt(items, i);
        if (i == 0) return MathParserError::missingLeftOperand(op, rangeAt(items, i));
        if (i + 1 == items.size()) return MathParserError::missingRightOperand(op, rangeAt(items, i));
        const Operator* next = opAt(items, i + 1);
        if (next && next->isPrefix()) {
            // A prefix operator after a binary one is applied at once, even if its level is
            // looser, since the binary operator needs a finished operand. This only changes items
            // to the right of i, so i stays valid.
            if (auto failure = reducePrefix(items, i + 1)) return failure;
        }
        Either<ExpressionPtr> right = operand(items, i + 1);
        if (!right) return right.error();
        const Operator* previous = opAt(items, i - 1);
        if (previous && previous->isPostfix()) {
            // The postfix chain on the left collapses into its operand's place: this operator moves left.
            const std::size_t before = items.size();
            if (auto failure = reducePostfix(items, i - 1)) return failure;
            // For 2!!*3 with i at 3, the list shrinks from five items to three and i becomes 1.
            // The right operand is again at i + 1, which the erase below relies on.
            i -= before - items.size();
        }
        Either<ExpressionPtr> left = operand(items, i - 1);
        if (!left) return left.error();
        const ExpressionPtr node = Expression::function(op.function(), {left.value(), right.value()},
                                                        {left.value()->range().lower, right.value()->range().upper});
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i), items.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        items[i - 1] = node;
        return std::nullopt;
    }

    const GroupedTokenTree& tree_;
};

// Ranges are part of the text, so two trees of the same shape that cover different characters
// count as different. The leading "error" is what the test uses to tell failures from trees.
std::string outcome(const Either<ExpressionPtr>& result) {
    return result ? treeTextWithRanges(*result.value()) : "error " + result.error().description();
}

// Resolving and grouping are done by the engine's own classes, so only the reduction is
// independent here. A failure in those stages is put into the same form as outcome gives.
std::string plainOutcome(std::string_view text, const Configuration& configuration) {
    Either<GroupedTokenTree> tree = TokenGrouper(TokenResolver(text, configuration)).group();
    if (!tree) return "error " + tree.error().description();
    return outcome(PlainReduction(tree.value()).build(tree.value().rootIndex()));
}

std::vector<Configuration> mixedConfigurations() {
    Configuration modulo;
    Configuration percent;
    percent.operatorSet = std::make_shared<OperatorSet>(false);
    Configuration mixed;
    // The extra operators go into a new set, so the default set used by plainOptions does not gain
    // them.
    auto set = std::make_shared<OperatorSet>(true);
    // A right-associative binary operator beside multiply, and a prefix operator beside the postfix ones.
    set->addOperator(std::make_shared<Operator>("rjoin", Operator::Arity::binary, Operator::Associativity::right,
                                                std::vector<std::string>{"@"}),
                     OperatorSet::Relation::equalTo, Operator(BuiltInOperator::multiply));
    set->addOperator(std::make_shared<Operator>("flip", Operator::Arity::unary, Operator::Associativity::right,
                                                std::vector<std::string>{"~"}),
                     OperatorSet::Relation::equalTo, Operator(BuiltInOperator::factorial));
    mixed.operatorSet = set;
    Configuration plainOptions =
        Configuration::fromOptions(OperatorSet::defaultSet(), {TokenResolverOptions::none}, {});
    return {modulo, percent, mixed, plainOptions};
}

TEST(GroupReductionTest, MatchesThePlainDefinitionOnGeneratedTexts) {
    const std::vector<std::string> pieces{"1", "2", "$x", "f(",     "(",      ")",      ",", "+", "-",       "*", "/",
                                          "^", "!", "%",  "\u221A", "\u00B0", "\u00D7", "@", "~", "3\u00B2", " "};
    // The seed is fixed and the numbers are taken straight from the generator with a remainder.
    // Its sequence is laid down by the C++ standard, so a failing text comes up again on each run.
    std::mt19937 random(20261215);
    const std::vector<Configuration> configurations = mixedConfigurations();
    // A full run makes 20000 * 4 = 80000 comparisons, so more than 4000 of them must give a tree
    // and at least one must give an error.
    int compared = 0;
    int trees = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int length = 1 + static_cast<int>(random() % 10);
        for (int i = 0; i < length; ++i) text += pieces[random() % pieces.size()];
        for (const Configuration& configuration : configurations) {
            const std::string expected = plainOutcome(text, configuration);
            const std::string actual = outcome(parseExpression(text, configuration));
            ASSERT_EQ(actual, expected) << "text: " << text;
            ++compared;
            if (expected.rfind("error", 0) != 0) ++trees;
        }
    }
    // The generated texts must exercise both outcomes to mean anything.
    EXPECT_GT(trees, compared / 20);
    EXPECT_LT(trees, compared);
}

}  // namespace
}  // namespace zentaro::engine
