#include "engine/TextEvaluation.h"
#include "tests/engine/EvaluationTestSupport.h"

#include <gtest/gtest.h>

namespace zentaro::engine {
namespace {

using testing::outcomeText;
using testing::shapeText;

TEST(TextEvaluation, EvaluatesWithTheDefaultConfiguration) {
    struct Case {
        const char* text;
        const char* expected;
    };
    for (const Case& c : {Case{"2+3", "5"}, Case{"", "error emptyGroup 0..0"}, Case{"2 3", "6"}, Case{"42", "42"},
                          Case{"7%3", "1"}, Case{"2+", "error missingRightOperand(add) 1..2"}}) {
        EXPECT_EQ(outcomeText(evaluate(c.text, Evaluator::defaultEvaluator())), c.expected) << c.text;
    }
    EXPECT_EQ(outcomeText(evaluate("$a * $b", Evaluator::defaultEvaluator(),
                                   {{"a", numberSubstitution(3)}, {"b", textSubstitution("$a + 1")}})),
              "12");
}

TEST(TextEvaluation, SimplifiedIsANumberATreeOrTheTextItself) {
    const Evaluator evaluator = Evaluator::defaultEvaluator();
    const SubstitutionPtr number = simplified("42", evaluator);
    ASSERT_TRUE(number->number());
    EXPECT_EQ(*number->number(), 42);
    EXPECT_FALSE(number->expression());

    // A leading space is no plain number: the text is parsed and simplified instead.
    const SubstitutionPtr spaced = simplified(" 42", evaluator);
    ASSERT_TRUE(spaced->expression());
    EXPECT_EQ(shapeText(*spaced->expression()), "42@1..3");

    const SubstitutionPtr broken = simplified("2+", evaluator);
    ASSERT_TRUE(broken->text());
    EXPECT_EQ(*broken->text(), "2+");

    const SubstitutionPtr open = simplified("$z+1", evaluator);
    ASSERT_TRUE(open->expression());
    EXPECT_EQ(shapeText(*open->expression()), "add@0..4($z@0..2, 1@3..4)");

    const SubstitutionPtr folded = textSubstitution("$z+1")->simplified(evaluator, {{"z", integerSubstitution(2)}});
    ASSERT_TRUE(folded->expression());
    EXPECT_EQ(shapeText(*folded->expression()), "3@0..4");
    EXPECT_EQ(*integerSubstitution(5)->simplified(evaluator)->number(), 5);
}

}  // namespace
}  // namespace zentaro::engine
