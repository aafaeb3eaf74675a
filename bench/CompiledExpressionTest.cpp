// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/CompiledExpression.h"
#include "engine/RewriteRule.h"
#include "engine/TextEvaluation.h"
#include "tests/engine/EvaluationTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>
#include <string>

namespace zentaro::engine {
namespace {

using testing::exactText;
using testing::outcomeText;
using testing::randomText;

// The compiled program gives the walk's values and errors on generated trees, with variables, hooks and
// lazy functions among them.
TEST(CompiledExpression, AgreesWithTheWalkOnGeneratedTrees) {
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(77);
    // `y` is a text and not a number, so it takes the uncached path of `run`; with `x` at 0.5 it
    // stands for 1.5.
    const SubstitutionMap substitutions{{"x", numberSubstitution(0.5)}, {"y", textSubstitution("$x*3")}};
    const Evaluator radians = Evaluator::defaultEvaluator();
    Evaluator degrees = Evaluator::defaultEvaluator();
    degrees.angleMeasurementMode = Evaluator::AngleMode::degrees;
    int compiled = 0;
    for (int i = 0; i < 30000; ++i) {
        const std::string text = randomText(random);
        const Either<ExpressionPtr> tree = parseExpression(text);
        // Generated texts that do not parse have no tree to compare.
        if (!tree) continue;
        for (const Evaluator* evaluator : std::array<const Evaluator*, 2>{&radians, &degrees}) {
            // Percentages and random numbers draw on shared state: both sides start from the same seed.
            srand48(i);
            const Either<double> plain = evaluator->evaluate(*tree.value(), substitutions);
            srand48(i);
            const CompiledExpression program(tree.value(), *evaluator);
            compiled += program.isCompiled() ? 1 : 0;
            ASSERT_EQ(exactText(program.evaluate(substitutions)), exactText(plain)) << text;
        }
    }
    // Without this the test would also pass if every tree fell back to the walk, which agrees with
    // itself.
    EXPECT_GT(compiled, 1000);
}

// Programs of any depth are laid out and run without recursion, on a stack of their own size.
TEST(CompiledExpression, DeepTreesCompileAndEvaluateWithoutRecursion) {
    constexpr std::size_t depth = 1'000'000;
    ExpressionPtr left = Expression::number(1, {0, 1});
    ExpressionPtr right = Expression::variable("x", {0, 2});
    for (std::size_t i = 0; i < depth; ++i) {
        // The left chain needs only two stack entries however deep it is, while the right chain
        // keeps one waiting 1 per level and so needs the stack on the heap.
        left = Expression::function("add", {left, Expression::number(1, {0, 1})}, {0, 1});
        right = Expression::function("subtract", {Expression::number(1, {0, 1}), right}, {0, 1});
    }
    const SubstitutionMap substitutions{{"x", numberSubstitution(0.5)}};
    // One million additions of 1 to the first 1.
    EXPECT_EQ(outcomeText(CompiledExpression(left, Evaluator::defaultEvaluator()).evaluate()), "1000001");
    const CompiledExpression deepRight(right, Evaluator::defaultEvaluator());
    // Two nested subtractions cancel, 1-(1-x) = x, and the depth is even, so `x` itself comes out.
    EXPECT_EQ(outcomeText(deepRight.evaluate(substitutions)), "0.5");
    // The error starts at the innermost node and keeps that node's range.
    EXPECT_EQ(outcomeText(deepRight.evaluate()), "error unknownVariable(x) 0..2");
}

TEST(CompiledExpression, EvaluatesAgainWithOtherSubstitutionsAndKeepsPercentagesOfTheirAddition) {
    const CompiledExpression program(
        testing::parsed("sin($x)+2*$x-sqrt($x)/3+50+10%+l_if($x>1, 1, 2)", RewriteRule::ruleConfiguration()),
        Evaluator::defaultEvaluator());
    // Otherwise the comparisons below would set the walk against itself.
    ASSERT_TRUE(program.isCompiled());
    // The values reach both branches of `l_if` (only 2.0 is above 1) and, with -1, a negative
    // number under the root.
    for (const double x : {0.25, 2.0, -1.0}) {
        const SubstitutionMap substitutions{{"x", numberSubstitution(x)}};
        EXPECT_EQ(exactText(program.evaluate(substitutions)),
                  exactText(Evaluator::defaultEvaluator().evaluate(*program.expression(), substitutions)));
    }
    // The first `$x` in the text stands at characters 4 to 6, inside `sin(`.
    EXPECT_EQ(outcomeText(program.evaluate()), "error unknownVariable(x) 4..6");
}

}  // namespace
}  // namespace zentaro::engine
