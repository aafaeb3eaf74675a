// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Expression.h"
#include "engine/ExpressionParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace zentaro::engine {
namespace {

// Checks expression trees as values and as linked nodes: equality, the printed description, the
// links from argument to parent, and release. Three short helpers build small trees by hand with
// throwaway ranges; the deep ones come from the parser. Arguments are owned by their parents while
// the link back does not own, so a tree is freed from the top down and a child can outlive its
// parent.
ExpressionPtr num(double value, std::int64_t at = 0) { return Expression::number(value, {at, at + 1}); }
ExpressionPtr var(std::string name) { return Expression::variable(std::move(name), {0, 1}); }
ExpressionPtr call(std::string name, std::vector<ExpressionPtr> arguments) {
    return Expression::function(std::move(name), std::move(arguments), {0, 1});
}

TEST(ExpressionTest, EqualityComparesKindsOnly) {
    // The second parameter moves the range, so these two nodes differ in position alone and must
    // still be equal.
    EXPECT_EQ(*num(2, 0), *num(2, 5));
    // Numbers compare as doubles do: the two zeros are equal and NaN is not equal to itself, so a
    // tree containing NaN does not equal its own copy.
    EXPECT_EQ(*num(0.0), *num(-0.0));
    EXPECT_FALSE(*num(std::nan("")) == *num(std::nan("")));
    EXPECT_FALSE(*num(2) == *var("x"));
    // Names match up to canonical equivalence, so the composed and decomposed accents agree; case
    // still counts, for variables and functions alike.
    EXPECT_EQ(*var("caf\u00E9"), *var("cafe\u0301"));
    EXPECT_FALSE(*var("x") == *var("X"));
    EXPECT_FALSE(*call("sin", {var("x")}) == *call("Sin", {var("x")}));
    EXPECT_EQ(*call("max", {num(1), num(2)}), *call("max", {num(1, 7), num(2, 9)}));
    EXPECT_FALSE(*call("max", {num(1), num(2)}) == *call("max", {num(1)}));
    EXPECT_FALSE(*call("max", {num(1), num(2)}) == *call("max", {num(1), num(3)}));
}

TEST(ExpressionTest, DescriptionUsesOperatorFormsWithoutParentheses) {
    struct Row {
        ExpressionPtr tree;
        const char* printed;
    };
    // The description drops grouping: multiply(add(1, 2), 3) prints as 1.0 + 2.0 * 3.0, which
    // would read back as another tree. An operator with an argument count that does not fit its
    // form, such as add with one or subtract with three, falls back to the call form.
    const Row rows[]{
        {call("add", {num(2), num(3)}), "2.0 + 3.0"},
        {call("factorial", {num(5)}), "5.0!"},
        {call("negate", {num(5)}), "-5.0"},
        {call("sin", {var("x")}), "sin($x)"},
        {var("my var"), "\"my var\""},
        {call("multiply", {call("add", {num(1), num(2)}), num(3)}), "1.0 + 2.0 * 3.0"},
        {call("implicitMultiply", {num(2), num(3)}), "2.0 * 3.0"},
        {call("subtract", {num(2), num(3)}), "2.0 - 3.0"},
        {call("divide", {num(2), num(3)}), "2.0 / 3.0"},
        {call("max", {num(1), num(2), num(3)}), "max(1.0, 2.0, 3.0)"},
        {call("pi", {}), "pi()"},
        {call("subtract", {num(1), num(2), num(3)}), "subtract(1.0, 2.0, 3.0)"},
        {call("add", {num(1)}), "add(1.0)"},
        {call("dtor", {num(90)}), "90.0\u00BA"},
        {num(1e16), "1e+16"},
        {num(0.5), "0.5"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.tree->description(), row.printed);
}

TEST(ExpressionTest, ArgumentsFollowTheirNewestOwnerAndParentsDoNotOwn) {
    const ExpressionPtr two = num(2);
    const ExpressionPtr first = call("negate", {two});
    EXPECT_EQ(two->parent(), first);
    const ExpressionPtr second = call("sqrt", {two});
    // An argument has one parent link, and building another call around it moves the link,
    // although the first call still holds it as its argument.
    EXPECT_EQ(two->parent(), second);
    // Watches the parent without keeping it alive; a shared pointer here would defeat the check
    // after the block.
    std::weak_ptr<Expression> released;
    ExpressionPtr child = num(3);
    {
        const ExpressionPtr parent = call("negate", {child});
        released = parent;
    }
    EXPECT_TRUE(released.expired());
    // Once the parent is gone the link reads as null and does not dangle.
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(ExpressionTest, DeepTreesParsePrintCompareAndReleaseWithoutRecursion) {
    constexpr int terms = 1000000;
    std::string sum = "1";
    sum.reserve(2 * terms);
    for (int i = 1; i < terms; ++i) sum += "+1";
    Either<ExpressionPtr> tree = parseExpression(sum);
    ASSERT_TRUE(tree);
    // A million ones and 999,999 plus signs make 1,999,999 characters.
    EXPECT_EQ(tree.value()->range(), (CharacterRange{0, 2 * terms - 1}));
    const std::string printed = tree.value()->description();
    // Each number prints as "1.0" and each operator as " + ", three characters apiece.
    EXPECT_EQ(printed.size(), static_cast<std::size_t>(terms) * 3 + (terms - 1) * 3);
    Either<ExpressionPtr> again = parseExpression(sum);
    ASSERT_TRUE(again);
    EXPECT_EQ(*tree.value(), *again.value());
    // Dropping the last owner here frees a million levels inside the test; a destructor that
    // recursed through the arguments could exhaust the call stack.
    tree.value().reset();
    again.value().reset();

    // Each deep text with what it must give: the printed tree's length, or the error's kind.
    struct DeepCase {
        std::string text;
        // Each case fills exactly one of the two optionals, and the loop relies on that when it
        // dereferences the one matching the parse result.
        std::optional<std::size_t> printedLength;
        std::optional<MathParserError::Kind> error;
    };
    const DeepCase deepCases[] = {
        {std::string(terms, '(') + "2" + std::string(terms, ')'), 3, std::nullopt},  // "2.0"
        {std::string(terms, '-') + "2", terms + 3, std::nullopt},                    // "--…-2.0"
        {"2" + std::string(terms, '!'), terms + 3, std::nullopt},                    // "2.0!!…!"
        {"2" + std::string(terms / 2, '^'), std::nullopt, MathParserError::Kind::missingRightOperand},
    };
    for (const DeepCase& deepCase : deepCases) {
        Either<ExpressionPtr> deep = parseExpression(deepCase.text);
        // The text can be a million characters long, so a failure message shows its first eight.
        ASSERT_EQ(static_cast<bool>(deep), deepCase.printedLength.has_value()) << deepCase.text.substr(0, 8);
        if (deep) {
            EXPECT_EQ(deep.value()->description().size(), *deepCase.printedLength);
        } else {
            EXPECT_EQ(deep.error().kind(), *deepCase.error);
        }
    }
    std::string power = "2";
    // Powers group to the right, so this tree is deep on the side opposite to the sum above.
    for (int i = 0; i < terms / 2; ++i) power += "^2";
    Either<ExpressionPtr> tower = parseExpression(power);
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower.value()->kind().name(), "pow");
}

}  // namespace
}  // namespace zentaro::engine
