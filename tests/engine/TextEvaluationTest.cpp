// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TextEvaluation.h"
#include "tests/engine/EvaluationTestSupport.h"

#include "engine/UnicodeText.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

namespace zentaro::engine {
namespace {

using testing::outcomeText;
using testing::shapeText;

// Evaluates and simplifies expressions given as text, from plain sums to random mixtures of
// tokens. The first test compares values and errors as outcomeText writes them, the second checks
// which form a simplified substitution takes, and the last feeds generated texts through evaluate
// and looks only at whether an error's range makes sense. The evaluator is the default one
// throughout, and variables get their values from the substitutions passed along.
TEST(TextEvaluation, EvaluatesWithTheDefaultConfiguration) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // "2 3" gives 6 because a multiplication is inserted between neighbouring operands, and "7%3"
    // gives 1 because the default set reads "%" as modulo. The error for "2+" points at the
    // operator in 1..2, not at the end of the text.
    for (const Case& c : {Case{"2+3", "5"}, Case{"", "error emptyGroup 0..0"}, Case{"2 3", "6"}, Case{"42", "42"},
                          Case{"7%3", "1"}, Case{"2+", "error missingRightOperand(add) 1..2"}}) {
        EXPECT_EQ(outcomeText(evaluate(c.text, Evaluator::defaultEvaluator())), c.expected) << c.text;
    }
    // A text substitution is evaluated with the same substitutions, so $b becomes 3 + 1 and the
    // product is 3 * 4.
    EXPECT_EQ(outcomeText(evaluate("$a * $b", Evaluator::defaultEvaluator(),
                                   {{"a", numberSubstitution(3)}, {"b", textSubstitution("$a + 1")}})),
              "12");
}

TEST(TextEvaluation, SimplifiedIsANumberATreeOrTheTextItself) {
    const Evaluator evaluator = Evaluator::defaultEvaluator();
    // A text that is a plain number as a whole becomes a number substitution, with no expression
    // beside it.
    const SubstitutionPtr number = simplified("42", evaluator);
    ASSERT_TRUE(number->number());
    EXPECT_EQ(*number->number(), 42);
    EXPECT_FALSE(number->expression());

    // A leading space is no plain number: the text is parsed and simplified instead.
    const SubstitutionPtr spaced = simplified(" 42", evaluator);
    ASSERT_TRUE(spaced->expression());
    EXPECT_EQ(shapeText(*spaced->expression()), "42@1..3");

    // A text that does not parse comes back unchanged, so the error is left to whoever evaluates
    // it later.
    const SubstitutionPtr broken = simplified("2+", evaluator);
    ASSERT_TRUE(broken->text());
    EXPECT_EQ(*broken->text(), "2+");

    const SubstitutionPtr open = simplified("$z+1", evaluator);
    ASSERT_TRUE(open->expression());
    EXPECT_EQ(shapeText(*open->expression()), "add@0..4($z@0..2, 1@3..4)");

    // With z = 2 everything folds, yet the result is an expression holding the single node 3 and
    // not a number, since the text itself was no plain number. Its range still spans the whole
    // "$z+1".
    const SubstitutionPtr folded = textSubstitution("$z+1")->simplified(evaluator, {{"z", integerSubstitution(2)}});
    ASSERT_TRUE(folded->expression());
    EXPECT_EQ(shapeText(*folded->expression()), "3@0..4");
    EXPECT_EQ(*integerSubstitution(5)->simplified(evaluator)->number(), 5);
}

// Texts made of the engine's own pieces, glued at random: each ends in a value or in an error inside the text.
TEST(TextEvaluation, AnyTextEndsInAValueOrAnErrorWithinIt) {
    // Several pieces open a call without closing it, name an unknown function or come near the
    // largest double. Neighbours may also fuse: "$x" followed by "1" reads as the variable x1,
    // which has no substitution.
    static const std::array<const char*, 34> pieces{
        "1",       "0",        "2.5",     "$x",      "$y",       "+",       "-",     "\u00D7", "/",
        "%",       "^",        "!",       "(",       ")",        ",",       " ",     "\u221A", "l_if(",
        "count(",  "percent(", "random(", "max(",    "median(",  "lshift(", "sum(",  "pi",     "e",
        "nosuch(", "sin(",     "l_and(",  "stddev(", "nthroot(", "1e308",   "\u00B0"};
    // $y refers to itself through l_if, so the evaluation must also come to an end on a cycle.
    const SubstitutionMap substitutions{
        {"x", textSubstitution("$x2 + 1")}, {"x2", numberSubstitution(3)}, {"y", textSubstitution("l_if(1, $y, 2)")}};
    // The fixed seed repeats the same texts on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(1215);
    int values = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int length = std::uniform_int_distribution<int>(1, 24)(random);
        for (int j = 0; j < length; ++j)
            text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
        const Either<double> result = evaluate(text, Evaluator::defaultEvaluator(), substitutions);
        if (result) {
            ++values;
            continue;
        }
        const CharacterRange range = result.error().range();
        // Ranges count characters, not bytes: the multiplication sign is one character but two
        // bytes in UTF-8. The 14 below is the length of the longest substitution text, "l_if(1,
        // $y, 2)".
        const auto characters = static_cast<std::int64_t>(characterCount(text));
        // Errors raised inside a substitution carry that substitution's positions, which are short.
        EXPECT_TRUE(range.lower >= 0 && range.lower <= range.upper &&
                    range.upper <= std::max<std::int64_t>(characters, 14))
            << text << " -> " << result.error();
    }
    // Without this lower bound the test would also pass if every text ended in an error.
    EXPECT_GT(values, 100);  // some of them evaluate
}

}  // namespace
}  // namespace zentaro::engine
