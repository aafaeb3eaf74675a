// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Evaluator.h"
#include "engine/ExpressionSubstitution.h"
#include "engine/Simplify.h"
#include "engine/TextEvaluation.h"
#include "tests/engine/EvaluationTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zentaro::engine {
namespace {

using testing::leftChain;
using testing::parsed;
using testing::shapeText;

// Checks that simplification folds what can be computed, leaves the rest as a tree and never
// changes its input. simplifiedShape carries a text through parsing, simplification with the
// default evaluator and shapeText, which writes each node as its name or value followed by
// "@lower..upper", so that one string comparison covers both structure and positions. The
// parameterized rows share one set of substitutions, while the single tests handle percentages,
// parent links, cycles and very deep trees on their own.
std::string simplifiedShape(std::string_view text, const SubstitutionMap& substitutions = SubstitutionMap::none(),
                            const Configuration& configuration = Configuration::defaultConfiguration()) {
    return shapeText(*simplify(*parsed(text, configuration), substitutions, Evaluator::defaultEvaluator()));
}

struct Row {
    const char* text;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing row would be shown as the raw bytes of its two pointers.
void PrintTo(const Row& row, std::ostream* out) { *out << '"' << row.text << '"'; }

class SimplifyRow : public ::testing::TestWithParam<Row> {};

TEST_P(SimplifyRow, FoldsWhatEvaluates) {
    // One entry for each way a substitution can behave: a ready number, a text that parses, a text
    // that does not parse and a tree built beforehand. The broken one must leave $bad in place as
    // a variable instead of making the simplification fail.
    const SubstitutionMap substitutions{{"x", numberSubstitution(2)},
                                        {"t", textSubstitution("$z+1")},
                                        {"bad", textSubstitution("2+")},
                                        {"tree", expressionSubstitution(parsed("$z*pi"))}};
    EXPECT_EQ(simplifiedShape(GetParam().text, substitutions), GetParam().expected);
}

// In "2 * $t" the inserted add takes the place's range 4..6, while its children keep their
// positions in "$z+1". A part that fails to evaluate, such as 1/0, stays a tree, and a call with
// an open variable stays whole even where its condition is already a number, as in l_if(1, 5, $y).
// percent(10) alone is 0.1, but 50+percent(10) is 50 plus 10% of 50, hence 55.
INSTANTIATE_TEST_SUITE_P(
    Trees, SimplifyRow,
    ::testing::Values(Row{"$x + 1", "3@0..6"}, Row{"$y + pi", "add@0..7($y@0..2, 3.141592653589793@5..7)"},
                      Row{"2 + 3 * 4", "14@0..9"}, Row{"$t", "add@0..2($z@0..2, 1@3..4)"},
                      Row{"2 * $t", "multiply@0..6(2@0..1, add@4..6($z@0..2, 1@3..4))"},
                      Row{"$tree", "multiply@0..5($z@0..2, 3.141592653589793@3..5)"}, Row{"$bad", "$bad@0..4"},
                      Row{"1/0 + $y", "add@0..8(divide@0..3(1@0..1, 0@2..3), $y@6..8)"}, Row{"sin()", "sin@0..5()"},
                      Row{"count($y, 2)", "count@0..12($y@6..8, 2@10..11)"},
                      Row{"l_if(1, 5, $y)", "l_if@0..14(1@5..6, 5@8..9, $y@11..13)"}, Row{"percent(10)", "0.1@0..11"},
                      Row{"50+percent(10)", "55@0..14"}));

TEST(Simplify, PercentagesKeepTheirAddition) {
    Configuration configuration = Configuration::defaultConfiguration();
    // With false, "%" is read as the postfix percent instead of modulo, which "50+10%" needs.
    configuration.operatorSet = std::make_shared<OperatorSet>(false);
    // Folded apart, 10% would lose the base it takes its share of.
    EXPECT_EQ(simplifiedShape("50+10%", SubstitutionMap::none(), configuration), "55@0..6");
    // A percentage on the left has no base to refer to, so it counts as 0.1 and the sum is 50.1.
    EXPECT_EQ(simplifiedShape("10%+50", SubstitutionMap::none(), configuration), "50.1@0..6");
    EXPECT_EQ(simplifiedShape("$y-10%", SubstitutionMap::none(), configuration),
              "subtract@0..6($y@0..2, percent@3..6(10@3..5))");
    // Evaluating the kept tree later shows why percent(10) must stay unfolded: with y = 50 it
    // takes 10% of 50 and gives 45, whereas a folded 0.1 would give 49.9.
    const ExpressionPtr kept =
        simplify(*parsed("$y-10%", configuration), SubstitutionMap::none(), Evaluator::defaultEvaluator());
    EXPECT_EQ(testing::outcomeText(Evaluator::defaultEvaluator().evaluate(*kept, {{"y", numberSubstitution(50)}})),
              "45");
}

TEST(Simplify, BuildsNewNodesAndLeavesTheInputAlone) {
    const ExpressionPtr input = parsed("$y + 2 * 3");
    const ExpressionPtr output = simplify(*input, SubstitutionMap::none(), Evaluator::defaultEvaluator());
    EXPECT_EQ(shapeText(*output), "add@0..10($y@0..2, 6@5..10)");
    EXPECT_EQ(shapeText(*input), "add@0..10($y@0..2, multiply@5..10(2@5..6, 3@9..10))");
    // A node has one parent, so even the unchanged $y cannot be shared: the output's copy must
    // point to the output and the input's must still point to the input.
    for (const ExpressionPtr& argument : output->kind().arguments()) EXPECT_EQ(argument->parent(), output);
    for (const ExpressionPtr& argument : input->kind().arguments()) EXPECT_EQ(argument->parent(), input);
    EXPECT_EQ(output->parent(), nullptr);
}

TEST(Simplify, CyclicSubstitutionsStayVariables) {
    // Following $a leads to $b and back to $a without end, so the variable is kept as written and
    // the addition stays open.
    const SubstitutionMap cycle{{"a", textSubstitution("$b")}, {"b", textSubstitution("$a")}};
    EXPECT_EQ(simplifiedShape("$a + 1", cycle), "add@0..6($a@0..2, 1@5..6)");
}

TEST(Simplify, DeepTreesFoldWithoutRecursion) {
    // The range fits the value: a first "1" and then two characters for each of the million
    // additions make 2000001.
    const ExpressionPtr sum = leftChain("add", 1'000'000, 1);
    EXPECT_EQ(shapeText(*simplify(*sum, SubstitutionMap::none(), Evaluator::defaultEvaluator())), "1000001@0..2000001");
    // A variable at the bottom keeps every level as it is.
    ExpressionPtr open = Expression::variable("y", {0, 2});
    for (int i = 0; i < 1'000'000; ++i) open = Expression::function("negate", {open}, {0, 2});
    const ExpressionPtr kept = simplify(*open, SubstitutionMap::none(), Evaluator::defaultEvaluator());
    // Equal in value but not the same object: a tree in which nothing folds is still built anew.
    EXPECT_TRUE(*kept == *open);
    EXPECT_NE(kept, open);
}

}  // namespace
}  // namespace zentaro::engine
