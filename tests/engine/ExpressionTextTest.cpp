// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ExpressionParser.h"
#include "engine/ExpressionText.h"

#include <gtest/gtest.h>

#include <string>

namespace zentaro::engine {
namespace {

// Parses a text, prints its tree both as an operator expression and as nested calls, and parses
// each print again, requiring a tree equal to the first. The expected strings pin the exact
// spelling, and the second parse proves that the parentheses kept are enough. A last test repeats
// the operator form on very deep input.
struct Row {
    const char* text;
    const char* readable;  // readableText of the parsed tree
    const char* calls;     // callText of the parsed tree
};

// Gives a failing row its source text as a name in the test output.
void PrintTo(const Row& row, std::ostream* out) { *out << '"' << row.text << '"'; }

// Records a failure but does not leave the calling test; it returns null instead, so callers
// assert on the pointer before using it.
ExpressionPtr parsed(std::string_view text) {
    Either<ExpressionPtr> tree = parseExpression(text);
    if (!tree) ADD_FAILURE() << text << ": " << tree.error();
    return tree ? tree.value() : nullptr;
}

class PrintedTree : public ::testing::TestWithParam<Row> {};

// Printed either way, the tree reads back as itself.
TEST_P(PrintedTree, ReadsBackAsTheSameTree) {
    const ExpressionPtr tree = parsed(GetParam().text);
    ASSERT_TRUE(tree);
    // The operators used for printing are those the parser applies by default, which the second
    // parse depends on: precedence decides where parentheses may be left out.
    const std::string readable = readableText(*tree, *OperatorSet::defaultSet());
    const std::string calls = callText(*tree);
    EXPECT_EQ(readable, GetParam().readable);
    EXPECT_EQ(calls, GetParam().calls);
    for (const std::string& printed : {readable, calls}) {
        const ExpressionPtr again = parsed(printed);
        ASSERT_TRUE(again) << printed;
        EXPECT_EQ(*again, *tree) << printed;
    }
}

// Parentheses stay where dropping them would change the tree, even if the value would not change:
// 1+(2+3) keeps them because add groups to the left. Powers group to the right, so 2^3^2 needs
// none while (2^3)^2 does. A negated exponent gets a pair that the source did not have, and
// redundant source parentheses, as in 2(3)(4), return because juxtaposed numbers need them.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrintedTree,
    ::testing::Values(Row{"1+2*3", "1.0 + 2.0 * 3.0", "add(1.0, multiply(2.0, 3.0))"},
                      Row{"(1+2)*3", "(1.0 + 2.0) * 3.0", "multiply(add(1.0, 2.0), 3.0)"},
                      Row{"8-2-1", "8.0 - 2.0 - 1.0", "subtract(subtract(8.0, 2.0), 1.0)"},
                      Row{"8-(2-1)", "8.0 - (2.0 - 1.0)", "subtract(8.0, subtract(2.0, 1.0))"},
                      Row{"1+(2+3)", "1.0 + (2.0 + 3.0)", "add(1.0, add(2.0, 3.0))"},
                      Row{"2*(3/4)", "2.0 * (3.0 / 4.0)", "multiply(2.0, divide(3.0, 4.0))"},
                      Row{"2^3^2", "2.0 ^ 3.0 ^ 2.0", "pow(2.0, pow(3.0, 2.0))"},
                      Row{"(2^3)^2", "(2.0 ^ 3.0) ^ 2.0", "pow(pow(2.0, 3.0), 2.0)"},
                      Row{"\u22122^2", "-2.0 ^ 2.0", "negate(pow(2.0, 2.0))"},
                      Row{"(\u22122)^2", "(-2.0) ^ 2.0", "pow(negate(2.0), 2.0)"},
                      Row{"2^\u22122", "2.0 ^ (-2.0)", "pow(2.0, negate(2.0))"},
                      Row{"-(1+2)", "-(1.0 + 2.0)", "negate(add(1.0, 2.0))"},
                      Row{"\u2212\u22122", "--2.0", "negate(negate(2.0))"},
                      Row{"\u221A4!", "\u221A4.0!", "sqrt(factorial(4.0))"},
                      Row{"(\u221A4)!", "(\u221A4.0)!", "factorial(sqrt(4.0))"},
                      Row{"3!\u00B0", "3.0!\u00BA", "dtor(factorial(3.0))"},
                      Row{"2(3+4)", "2.0(3.0 + 4.0)", "implicitMultiply(2.0, add(3.0, 4.0))"},
                      Row{"2(3)(4)", "2.0(3.0)(4.0)", "implicitMultiply(implicitMultiply(2.0, 3.0), 4.0)"},
                      Row{"2\u00D73(4)", "2.0 * 3.0(4.0)", "multiply(2.0, implicitMultiply(3.0, 4.0))"},
                      Row{"(1+2)(3)", "(1.0 + 2.0)(3.0)", "implicitMultiply(add(1.0, 2.0), 3.0)"},
                      Row{"10%3*2", "10.0 % 3.0 * 2.0", "multiply(mod(10.0, 3.0), 2.0)"},
                      Row{"max(1,2+3)*2", "max(1.0, 2.0 + 3.0) * 2.0", "multiply(max(1.0, add(2.0, 3.0)), 2.0)"},
                      Row{"sin($x)^2", "sin($x) ^ 2.0", "pow(sin($x), 2.0)"}, Row{"pi()", "pi()", "pi()"},
                      Row{"1e20+0.00001", "1e+20 + 1e-05", "add(1e+20, 1e-05)"}));

// A tree far deeper than any call stack prints and reads back.
TEST(PrintedTreeTest, DeepTreesPrintWithoutRecursion) {
    constexpr int depth = 200000;
    // The nested text tests grouping depth, since its parentheses shrink to the single pair around
    // 1-2; the sum is the one that yields a tree of 200,000 levels, leaning to the left.
    const std::string nested = std::string(depth, '(') + "1-2" + std::string(depth, ')') + "^2";
    std::string sum = "1";
    for (int i = 0; i < depth; ++i) sum += "-1";
    for (const std::string& text : {nested, sum}) {
        const ExpressionPtr tree = parsed(text);
        ASSERT_TRUE(tree);
        // The printed text goes straight back through the parser, so printing, parsing and
        // comparing must all cope with the depth.
        const ExpressionPtr again = parsed(readableText(*tree, *OperatorSet::defaultSet()));
        ASSERT_TRUE(again);
        EXPECT_EQ(*again, *tree);
    }
}

}  // namespace
}  // namespace zentaro::engine
