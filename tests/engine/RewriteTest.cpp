// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EngineLog.h"
#include "engine/ExpressionRewriter.h"
#include "engine/RewriteRule.h"
#include "engine/RuleTemplate.h"
#include "engine/TextEvaluation.h"
#include "tests/engine/EvaluationTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zentaro::engine {
namespace {

using testing::callText;
using testing::parsed;
using testing::shapeText;

// Tests rewriting at two levels: a single rule, which matches a pattern, checks an optional
// condition and builds a replacement, and the rewriter, which applies a list of rules to a whole
// tree until nothing changes or a limit is reached. Rules are made from text by the helper here;
// if a text does not parse, it records a failure and returns a harmless rule of 0 to 0 so that the
// test can go on. Results are compared as call text, or as shape text where source ranges matter,
// and log lines are captured to tell a normal end from one forced by the limit.
RewriteRule rule(std::string_view predicate, std::optional<std::string_view> condition, std::string_view replacement) {
    Either<RewriteRule> made =
        RewriteRule::fromTexts(predicate, condition, replacement, RewriteRule::ruleConfiguration());
    EXPECT_TRUE(made) << predicate << ": " << (made ? "" : made.error().description());
    return made ? std::move(made).value() : RewriteRule(parsed("0"), nullptr, parsed("0"));
}

// Collects the engine's log lines while it lives.
class LogCapture {
public:
    // The sink holds a pointer to this object, so a capture must stay where it was built, and
    // nested captures must end in reverse order. The vector is declared before previous_ and so
    // already exists when the sink is installed.
    LogCapture() : previous_(setLogSink([this](std::string_view line) { lines.emplace_back(line); })) {}
    ~LogCapture() { setLogSink(previous_); }
    std::vector<std::string> lines;

private:
    LogSink previous_;
};

// The start of a placeholder's name decides what it accepts: __num a number, __var a variable,
// __func a function call, and __exp anything, which is why __expanded matches 2. A placeholder
// used twice must meet equal subtrees, so __exp1 + __exp1 matches $x + $x but not $x + $y. Operand
// order and argument count must agree as well.
TEST(RewriteRule, PlaceholdersBindByKindAndEquality) {
    struct Case {
        const char* pattern;
        const char* tree;
        bool matches;
    };
    for (const Case& c : {Case{"__exp1 + __exp1", "$x + $x", true}, Case{"__exp1 + __exp1", "$x + $y", false},
                          Case{"__exp1 + __exp1", "sin($x) + sin($x)", true}, Case{"__num1 * __var1", "3 * $x", true},
                          Case{"__num1 * __var1", "$x * 3", false}, Case{"__func1 + 1", "sin($x) + 1", true},
                          Case{"__func1 + 1", "$x + 1", false}, Case{"__expanded + 1", "2 + 1", true},
                          Case{"abs(-__exp1)", "abs(-(1+2))", true}, Case{"abs(-__exp1)", "abs(1)", false},
                          Case{"max(__exp1, 2)", "max(1, 2, 3)", false}, Case{"2 + $x", "2 + $x", true},
                          Case{"2 + $x", "2 + $X", false}, Case{"__num1", "$x", false}}) {
        const RewriteRule r = rule(c.pattern, std::nullopt, "0");
        EXPECT_EQ(r.match(parsed(c.tree)).has_value(), c.matches) << c.pattern << " on " << c.tree;
    }
    const std::optional<Bindings> bindings = rule("__num1 * __var1", std::nullopt, "0").match(parsed("3 * $x"));
    ASSERT_TRUE(bindings);
    EXPECT_EQ(callText(*bindings->at("__num1")), "3");
    EXPECT_EQ(callText(*bindings->at("__var1")), "$x");
    EXPECT_EQ(RuleTemplate::anyExpression, "__exp");
    EXPECT_EQ(RuleTemplate::anyFunction, "__func");
}

TEST(RewriteRule, ReplacementKeepsBoundRangesAndTakesTheRuleTextsOwn) {
    const RewriteRule swap = rule("__num1 * __var1", std::nullopt, "__var1 * __num1");
    const ExpressionPtr input = parsed("3 * $x");
    const ExpressionPtr output = swap.rewrite(input, SubstitutionMap::none(), Evaluator::defaultEvaluator());
    // The new multiply node takes its range from the rule text "__var1 * __num1", which is 15
    // characters long, while $x and 3 keep their ranges in the input.
    EXPECT_EQ(shapeText(*output), "multiply@0..15($x@4..6, 3@0..1)");
    // The input tree is left as it was, parent links included.
    EXPECT_EQ(shapeText(*input), "multiply@0..6(3@0..1, $x@4..6)");
    // Arguments of the input still point to the input and those of the output to the output, so
    // the two trees cannot share these nodes.
    for (const ExpressionPtr& argument : input->kind().arguments()) EXPECT_EQ(argument->parent(), input);
    for (const ExpressionPtr& argument : output->kind().arguments()) EXPECT_EQ(argument->parent(), output);
    // Not matching: the very same tree comes back.
    const ExpressionPtr other = parsed("$x * 3");
    // Compares pointers, not contents: callers can tell from identity that no rewrite took place.
    EXPECT_EQ(swap.rewrite(other, SubstitutionMap::none(), Evaluator::defaultEvaluator()), other);
}

// A condition holds when it evaluates to something other than 0. One that cannot be evaluated,
// like $unknown, blocks the rule instead of raising an error, while sqrt(-2), which has no real
// value, still lets it apply.
TEST(RewriteRule, ConditionDecidesWhetherTheRuleApplies) {
    struct Case {
        const char* condition;
        bool applies;
    };
    for (const Case& c : {Case{"__exp1 > 0", true}, Case{"__exp1 < 0", false}, Case{"1/0", false},
                          Case{"$unknown", false}, Case{"sqrt(-__exp1)", true}, Case{"0 * __exp1", false}}) {
        const RewriteRule r = rule("abs(__exp1)", c.condition, "__exp1");
        const ExpressionPtr tree = parsed("abs(2)");
        const ExpressionPtr result = r.rewrite(tree, SubstitutionMap::none(), Evaluator::defaultEvaluator());
        EXPECT_EQ(callText(*result), c.applies ? "2" : "abs(2)") << c.condition;
    }
    // The condition sees the substitutions.
    const RewriteRule guarded = rule("__exp1 / __exp1", "__exp1 != 0", "1");
    // With $v as 3 the condition 3 != 0 holds and the quotient becomes 1; with $v as 0 below, the
    // tree is left alone.
    EXPECT_EQ(
        callText(*guarded.rewrite(parsed("$v / $v"), {{"v", numberSubstitution(3)}}, Evaluator::defaultEvaluator())),
        "1");
    EXPECT_EQ(
        callText(*guarded.rewrite(parsed("$v / $v"), {{"v", numberSubstitution(0)}}, Evaluator::defaultEvaluator())),
        "divide($v, $v)");
}

TEST(RewriteRule, TextsParseInOrderAndReportTheFirstError) {
    const Either<RewriteRule> broken = RewriteRule::fromTexts("2 +", std::nullopt, "0");
    ASSERT_FALSE(broken);
    EXPECT_EQ(broken.error().description(), "missingRightOperand(add) 2..3");
    // Condition and replacement are both broken; the condition's error is the one returned, as it
    // is parsed first.
    const Either<RewriteRule> badCondition = RewriteRule::fromTexts("__exp1", "1 +", "(");
    ASSERT_FALSE(badCondition);
    EXPECT_EQ(badCondition.error().kind(), MathParserError::Kind::missingRightOperand);
    // The default configuration has no "**".
    EXPECT_FALSE(RewriteRule::fromTexts("__exp1 ** 2", std::nullopt, "0"));
    EXPECT_TRUE(RewriteRule::fromTexts("__exp1 ** 2", std::nullopt, "0", RewriteRule::ruleConfiguration()));
}

// Guards against a default rule whose condition could never be evaluated, which would otherwise
// show up just as a rule that silently does nothing.
TEST(RewriteRule, EveryDefaultRuleParsesAndItsConditionEvaluates) {
    const std::vector<RewriteRule>& rules = RewriteRule::defaultRules();
    ASSERT_EQ(rules.size(), 29u);
    int conditions = 0;
    for (const RewriteRule& r : rules) {
        if (!r.condition()) continue;
        ++conditions;
        Bindings twos;
        // Binds the placeholders to 2 so that the conditions become plain arithmetic that needs no
        // substitutions.
        for (const char* name : {"__exp1", "__exp2", "__exp3"}) twos.emplace(name, Expression::number(2, {0, 1}));
        const Either<double> value = Evaluator::defaultEvaluator().evaluate(*applyBindings(*r.condition(), twos));
        ASSERT_TRUE(value) << r.condition()->description();
        // Default conditions are comparisons, so their value must be exactly 0 or 1.
        EXPECT_TRUE(value.value() == 0 || value.value() == 1) << r.condition()->description();
    }
    EXPECT_EQ(conditions, 8);
    // These checks pin rules to their positions in the list, so inserting or reordering default
    // rules means updating the indexes. Placeholders read as calls without arguments because that
    // is how they are parsed.
    EXPECT_EQ(callText(*rules[7].templateExpression()), "pow(__exp1(), 2)");
    EXPECT_EQ(callText(*rules[20].condition()), "l_neq(__exp1(), 0)");
    EXPECT_EQ(callText(*rules[26].condition()), "l_eq(mod(__exp2(), 2), 0)");
    EXPECT_EQ(callText(*rules[28].condition()), "l_gtoe(__exp1(), 0)");
}

struct Row {
    const char* text;
    const char* expected;
};

// Makes GoogleTest name the input expression when a case fails, rather than the raw bytes of the
// row.
void PrintTo(const Row& row, std::ostream* out) { *out << '"' << row.text << '"'; }

class DefaultRewriting : public ::testing::TestWithParam<Row> {};

TEST_P(DefaultRewriting, SimplifiesWithTheDefaultRules) {
    LogCapture log;
    // The rule configuration is needed because some rows use "**", which the default one lacks.
    const ExpressionPtr tree = parsed(GetParam().text, RewriteRule::ruleConfiguration());
    const ExpressionPtr result =
        rewrite(tree, SubstitutionMap::none(), ExpressionRewriter::defaultRewriter(), Evaluator::defaultEvaluator());
    EXPECT_EQ(callText(*result), GetParam().expected);
    // An empty log shows that rewriting settled by itself and was not cut off by the limit.
    EXPECT_TRUE(log.lines.empty());
}

// Even and odd roots differ: nthroot(pow($x, 2), 2) must become abs($x) to stay right for negative
// $x, while the cube case gives plain $x. $x / $x stays, as $x has no value here that could show
// it is not 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, DefaultRewriting,
    ::testing::Values(Row{"0 + $x", "$x"}, Row{"$x + 0", "$x"}, Row{"$x + $x", "multiply($x, 2)"}, Row{"$x - $x", "0"},
                      Row{"1 * $x", "$x"}, Row{"$x * 1", "$x"}, Row{"$x / 1", "$x"}, Row{"$x * $x", "pow($x, 2)"},
                      Row{"3 * $x", "multiply($x, 3)"}, Row{"0 * $x", "0"}, Row{"$x * 0", "0"}, Row{"--$x", "$x"},
                      Row{"abs(-$x)", "abs($x)"}, Row{"exp($x) * exp($y)", "exp(add($x, $y))"},
                      Row{"($x ** $n) * ($y ** $n)", "pow(multiply($x, $y), $n)"}, Row{"$x ** 0", "1"},
                      Row{"$x ** 1", "$x"}, Row{"sqrt($x ** 2)", "abs($x)"}, Row{"dtor(rtod($x))", "$x"},
                      Row{"rtod(dtor($x))", "$x"}, Row{"$x / $x", "divide($x, $x)"}, Row{"($x * 2) / 2", "$x"},
                      Row{"(2 * $x) / 2", "$x"}, Row{"2 / (2 * $x)", "divide(1, $x)"},
                      Row{"2 / ($x * 2)", "divide(1, $x)"}, Row{"nthroot($x, 1)", "$x"},
                      Row{"nthroot(pow($x, 2), 2)", "abs($x)"}, Row{"nthroot(pow($x, 3), 3)", "$x"},
                      Row{"abs($x)", "abs($x)"}, Row{"2 + 2", "4"}, Row{"sin(0 + $x * 1) + 0", "sin($x)"},
                      Row{"(0 + $x) * (1 * $y)", "multiply($x, $y)"}));

TEST(ExpressionRewriter, PassesRepeatUntilNothingChanges) {
    LogCapture log;
    const std::vector<RewriteRule>& defaults = RewriteRule::defaultRules();
    // Neither rule is enough alone: between them they have to strip both "0 +" and "1 *".
    ExpressionRewriter rewriter({defaults[0]}, 256);
    rewriter.addRule(defaults[4]);
    ASSERT_EQ(rewriter.rules().size(), 2u);
    const ExpressionPtr result =
        rewriter.rewrite(parsed("0 + 1 * $x"), SubstitutionMap::none(), Evaluator::defaultEvaluator());
    // Characters 8 to 10 are where $x stands in "0 + 1 * $x", so the surviving node keeps its
    // original range.
    EXPECT_EQ(shapeText(*result), "$x@8..10");
    EXPECT_TRUE(log.lines.empty());
}

// Swapping undoes itself, so the final order shows whether the number of swaps was odd or even: a
// limit of 5 ends with $b first, a limit of 4 with $a first. A limit of 0 still lets a swap
// happen, and it logs the line even when no rule applies.
TEST(ExpressionRewriter, LimitEndsRewritingWithOneLogLine) {
    struct Case {
        std::vector<RewriteRule> rules;
        std::uint64_t limit;
        std::size_t logLines;
        const char* expected;
    };
    const RewriteRule swap = rule("__exp1 + __exp2", std::nullopt, "__exp2 + __exp1");
    const std::vector<Case> cases{
        {{}, 1, 0, "add($a, $b)"},     {{}, 0, 1, "add($a, $b)"},
        {{swap}, 5, 1, "add($b, $a)"}, {{swap}, 4, 1, "add($a, $b)"},
        {{swap}, 0, 1, "add($b, $a)"}, {{rule("__exp1 * 1", std::nullopt, "__exp1")}, 0, 1, "add($a, $b)"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const ExpressionRewriter rewriter(c.rules, c.limit);
        const ExpressionPtr result =
            rewriter.rewrite(parsed("$a + $b"), SubstitutionMap::none(), Evaluator::defaultEvaluator());
        EXPECT_EQ(callText(*result), c.expected) << c.limit;
        EXPECT_EQ(log.lines.size(), c.logLines) << c.limit;
        for (const std::string& line : log.lines) EXPECT_EQ(line, "replacement limit reached");
    }
}

TEST(ExpressionRewriter, RewritesDeepTreesWithoutRecursion) {
    // (((0 + $x) + 1) + 1) ... : the one change sits at the bottom of a tall tree.
    constexpr int depth = 100'000;
    ExpressionPtr tree =
        Expression::function("add", {Expression::number(0, {0, 1}), Expression::variable("x", {2, 4})}, {0, 4});
    ExpressionPtr expected = Expression::variable("x", {2, 4});
    // Wraps both trees in the same add(..., $y) layers, so they differ only at the bottom, where
    // the input still has 0 + $x.
    for (int i = 0; i < depth; ++i) {
        tree = Expression::function("add", {tree, Expression::variable("y", {5, 7})}, {0, 7});
        expected = Expression::function("add", {expected, Expression::variable("y", {5, 7})}, {0, 7});
    }
    const ExpressionRewriter rewriter({RewriteRule::defaultRules()[0], RewriteRule::defaultRules()[2]}, 256);
    const ExpressionPtr result = rewriter.rewrite(tree, SubstitutionMap::none(), Evaluator::defaultEvaluator());
    // Uses a plain boolean so that a failure does not try to print trees 100,000 levels tall.
    EXPECT_TRUE(*result == *expected);
}

}  // namespace
}  // namespace zentaro::engine
