// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TokenGrouper.h"

#include <gtest/gtest.h>

#include <string>

namespace zentaro::engine {
namespace {

// Checks how resolved tokens are grouped into nested calls and parenthesized groups, and which
// error is reported when that fails. The helper sends a text through the resolver and the grouper
// and returns either the tree's structure with the root's range or the error's description with
// its own range, so that rows compare as plain strings. Further tests cover the precedence of
// errors between stages, names without parentheses and nesting far deeper than a call stack would
// bear.
std::string group(std::string_view text, const Configuration& configuration = Configuration::defaultConfiguration()) {
    Either<GroupedTokenTree> tree = TokenGrouper(TokenResolver(text, configuration)).group();
    if (!tree) {
        const MathParserError& error = tree.error();
        return "error " + error.kindDescription() + "@" + std::to_string(error.range().lower) + ".." +
               std::to_string(error.range().upper);
    }
    const GroupedToken& root = tree.value().root();
    return tree.value().structure() + "@" + std::to_string(root.range.lower) + ".." + std::to_string(root.range.upper);
}

TEST(TokenGrouperTest, GroupsCallsAndErrors) {
    struct Row {
        const char* text;
        const char* expected;
    };
    // Parentheses around a single item dissolve, so "((2))" is just 2 at 2..3, while those around
    // an operation widen its range, as in "(1+2)" at 0..5. A comma directly inside a call
    // separates arguments, but in "f((1,2))" it stays an operator within one argument. A trailing
    // comma is accepted, a leading or doubled one is an empty argument. An unclosed group is
    // reported from its opening parenthesis on, an unclosed call as an empty range.
    const Row rows[]{
        {"", "error emptyGroup@0..0"},
        {"  ", "error emptyGroup@0..0"},
        {"()", "error emptyGroup@0..2"},
        {"(  )", "error emptyGroup@0..4"},
        {"f()", "function(f)@0..3"},
        {"1)", "error missingOpenParenthesis@1..2"},
        {"(1", "error missingCloseParenthesis@0..2"},
        {"(", "error missingCloseParenthesis@0..1"},
        {"((2))", "2@2..3"},
        {"(1+2)", "group(1, op(add), 2)@0..5"},
        {"1+(2)", "group(1, op(add), 2)@0..5"},
        {"f(1,2)", "function(f: 1, 2)@0..6"},
        {"f(1+2, 3)", "function(f: group(1, op(add), 2), 3)@0..9"},
        {"f((1,2))", "function(f: group(1, op(comma), 2))@0..8"},
        {"f(,2)", "error emptyFunctionArgument@2..2"},
        {"f(1,,2)", "error emptyFunctionArgument@4..4"},
        {"f(1,)", "function(f: 1)@0..5"},
        {"f(1,", "error missingCloseParenthesis@3..3"},
        {"f(", "error missingCloseParenthesis@2..2"},
        {"f(g(1)", "error missingCloseParenthesis@6..6"},
        {"(1,2)", "group(1, op(comma), 2)@0..5"},
        {"1,2", "group(1, op(comma), 2)@0..3"},
        {"sin", "function(sin)@0..3"},
        {"f(1)(2)", "group(function(f: 1), op(implicitMultiply), 2)@0..7"},
        {"(1))", "error missingOpenParenthesis@3..4"},
    };
    for (const Row& row : rows) EXPECT_EQ(group(row.text), row.expected) << row.text;
}

// Tokens are read one at a time, yet the error reported is the one of the earliest stage wherever it is in
// the text: the tokenizer's before the resolver's before the grouper's.
TEST(TokenGrouperTest, AnErrorOfAnEarlierStageFurtherOnComesFirst) {
    // In "1)+$" the grouper alone would stop at the parenthesis in 1..2, yet the tokenizer's error
    // at 3 is reported. In the third row the tokenizer's error at 20 likewise beats the hex number
    // that is too large. The last row has nothing wrong further on, so the grouper's own error
    // stands.
    const std::pair<const char*, const char*> rows[]{
        {"1)+$", "error cannotParseVariable@3..3"},
        {"1)+0xFFFFFFFFFFFFFFFFF", "error cannotParseHexNumber@5..22"},
        {"0xFFFFFFFFFFFFFFFFF+$", "error cannotParseVariable@20..20"},
        {"(((1+0xFFFFFFFFFFFFFFFFF", "error cannotParseHexNumber@7..24"},
        {"f(,2)+$", "error cannotParseVariable@6..6"},
        {"1)+2", "error missingOpenParenthesis@1..2"},
    };
    for (const auto& [text, expected] : rows) EXPECT_EQ(group(text), expected) << text;
}

TEST(TokenGrouperTest, FunctionNamesNeedParenthesesWithoutArgumentlessCalls) {
    // Without options no "()" is added after a bare name, so the grouper misses an opening
    // parenthesis right at the end of "sin", even where a number follows after a space.
    const Configuration plain = Configuration::fromOptions(OperatorSet::defaultSet(), {TokenResolverOptions::none}, {});
    EXPECT_EQ(group("sin", plain), "error missingOpenParenthesis@3..3");
    EXPECT_EQ(group("sin 2", plain), "error missingOpenParenthesis@3..3");
    EXPECT_EQ(group("sin(2)", plain), "function(sin: 2)@0..6");
}

TEST(TokenGrouperTest, DeepNestingNeedsNoRecursion) {
    constexpr int depth = 200000;
    // All the parentheses dissolve and leave the "1", which sits behind 200000 opening ones.
    const std::string text = std::string(depth, '(') + "1" + std::string(depth, ')');
    EXPECT_EQ(group(text), "1@200000..200001");
    std::string calls;
    for (int i = 0; i < depth; ++i) calls += "f(";
    calls += "1" + std::string(depth, ')');
    Either<GroupedTokenTree> tree = TokenGrouper(calls).group();
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree.value().root().kind, GroupedToken::Kind::function);
    // Each level takes two characters for "f(" and one for ")", and the "1" adds one more: 3 *
    // 200000 + 1.
    EXPECT_EQ(tree.value().root().range, (CharacterRange{0, 3 * depth + 1}));
    // The error belongs to the innermost open group: its parenthesis is the last one, at 199999,
    // and the text ends at 200001.
    EXPECT_EQ(group(std::string(depth, '(') + "1"), "error missingCloseParenthesis@199999..200001");
}

}  // namespace
}  // namespace zentaro::engine
