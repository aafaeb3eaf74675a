// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Evaluator.h"
#include "engine/Function.h"
#include "tests/engine/EvaluationTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace zentaro::engine {
namespace {

using testing::evaluateParsed;
using testing::outcomeText;

// A text and its outcome with the default evaluator: the value's shortest text or "error KIND RANGE".
// With a tolerance the value is compared within it instead.
struct Row {
    const char* text;
    // Must be readable by std::stod when a tolerance is given, so a row that expects an error has
    // to leave the tolerance at zero.
    const char* expected;
    // Zero asks for the exact shortest text, which also covers nan, inf and errors. Rows set it
    // where the last digits of the result may differ, as for factorial(5).
    double tolerance = 0;
};

// GoogleTest finds this overload by argument lookup and uses it to show a row in its messages.
// Without it a failing row would appear as raw bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << '"' << row.text << '"'; }

// Text comparison lets one table hold values and errors side by side. In the tolerance branch the
// assertion comes first because an error has no value to compare; it leaves this helper only,
// which is enough since nothing follows the call in the tests.
void expectOutcome(const Row& row, const Either<double>& result) {
    if (row.tolerance > 0) {
        ASSERT_TRUE(result) << row.text << ": " << result.error();
        EXPECT_NEAR(result.value(), std::stod(row.expected), row.tolerance) << row.text;
    } else {
        EXPECT_EQ(outcomeText(result), row.expected) << row.text;
    }
}

// Adds nothing to the GoogleTest base. A separate fixture type ties the tables instantiated for it
// to one evaluator setup, so a row belongs in the table whose fixture has the angle unit and
// percent reading it expects.
class RadiansRow : public ::testing::TestWithParam<Row> {};

TEST_P(RadiansRow, EvaluatesAsItsRowSays) {
    expectOutcome(GetParam(), evaluateParsed(GetParam().text, Evaluator::defaultEvaluator()));
}

// Error ranges count characters from 0 and exclude the upper end: "divide(1, 0)" has 12 characters
// and gives 0..12. In "1/(0×−1)" the range stops at 7, before the closing parenthesis, and the two
// non-ASCII signs count as one each. A remainder takes the sign of the dividend, so mod(−7, 3) is
// -1 and modulo(7, −3) is 1. Powers group from the right: 2^3^2 is 2^9, or 512. Negative numbers
// have odd integer roots, but the fourth root of −16 is nan.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, RadiansRow,
    ::testing::Values(Row{"add(2, 3)", "5"}, Row{"2+3", "5"}, Row{"subtract(2, 3)", "-1"}, Row{"7\u22122", "5"},
                      Row{"multiply(2, 3)", "6"}, Row{"2\u00D73", "6"}, Row{"implicitmultiply(2, 3)", "6"},
                      Row{"2pi", "6.283185307179586"}, Row{"divide(6, 3)", "2"}, Row{"7\u00F72", "3.5"},
                      Row{"divide(1, 0)", "error divideByZero 0..12"}, Row{"0/0", "error divideByZero 0..3"},
                      Row{"1/(0\u00D7\u22121)", "error divideByZero 0..7"},  // -0 is a zero divisor too
                      Row{"mod(5, 0)", "nan"}, Row{"mod(\u22127, 3)", "-1"}, Row{"modulo(7, \u22123)", "1"},
                      Row{"7%3", "1"}, Row{"negate(2)", "-2"}, Row{"\u2212\u22122", "2"},
                      Row{"factorial(5)", "120", 1e-9}, Row{"5!", "120", 1e-9},
                      Row{"factorial(0.5)", "0.886226925452758", 1e-12}, Row{"factorial(\u22121)", "inf"},
                      Row{"factorial(\u22122)", "nan"}, Row{"pow(2, 10)", "1024"}, Row{"2^3^2", "512"},
                      Row{"0^\u22121", "inf"}, Row{"sqrt(16)", "4"}, Row{"\u221A9", "3"}, Row{"sqrt(\u22121)", "nan"},
                      Row{"cuberoot(\u22128)", "-2"}, Row{"\u221B64", "4"}, Row{"floor(\u221B1000)", "10"},
                      Row{"nthroot(\u22128, 3)", "-2", 1e-12}, Row{"nthroot(27, 3)", "3", 1e-12},
                      Row{"nthroot(\u221216, 4)", "nan"}, Row{"nthroot(\u22128, \u22123)", "-0.5"},
                      Row{"nthroot(8, 0)", "error divideByZero 0..13"}, Row{"nthroot(\u22128, 3.5)", "nan"},
                      Row{"abs(\u22123)", "3"}, Row{"log(1000)", "3"}, Row{"log(0)", "-inf"}, Row{"ln(e)", "1"},
                      Row{"log2(8)", "3"}, Row{"exp(0)", "1"}, Row{"ceil(\u22122.5)", "-2"},
                      Row{"floor(\u22122.5)", "-3"}, Row{"trunc(\u22122.5)", "-2"}, Row{"trunc(2.7)", "2"}));

// Operands are cut toward zero to signed 64-bit integers first: and(−6.9, 7) becomes −6 & 7, which
// is 2. A negative count shifts the other way, so lshift(8, −2) is 8 >> 2, or 2. Counts of 64 and
// more have defined results here although the C++ operators leave them undefined: left shifts give
// 0, right shifts 0 or -1 by the sign. The lower limit −2^63 is accepted, while 2^63 is one too
// large and is reported.
INSTANTIATE_TEST_SUITE_P(Integers, RadiansRow,
                         ::testing::Values(Row{"and(6, 3)", "2"}, Row{"or(6, 3)", "7"}, Row{"xor(6, 3)", "5"},
                                           Row{"not(0)", "-1"}, Row{"not(\u22121)", "0"}, Row{"and(6.9, 3.9)", "2"},
                                           Row{"and(\u22126.9, 7)", "2"}, Row{"lshift(1, 3)", "8"},
                                           Row{"lshift(1, 64)", "0"}, Row{"lshift(1, 63)", "-9.223372036854776e+18"},
                                           Row{"lshift(8, \u22122)", "2"}, Row{"lshift(\u22128, \u221270)", "-1"},
                                           Row{"lshift(3, \u221264)", "0"}, Row{"rshift(\u221216, 2)", "-4"},
                                           Row{"rshift(\u22121, 70)", "-1"}, Row{"rshift(5, 64)", "0"},
                                           Row{"rshift(5, \u22122)", "20"}, Row{"rshift(5, \u221264)", "0"},
                                           Row{"and(\u22129223372036854775808, \u22121)", "-9.223372036854776e+18"},
                                           // Operands without a 64-bit truncation are reported, not computed.
                                           Row{"and(9223372036854775808, 1)", "error invalidArguments 0..27"},
                                           Row{"or(1, exp(1000))", "error invalidArguments 0..16"},
                                           Row{"not(sqrt(\u22121))", "error invalidArguments 0..13"},
                                           Row{"lshift(1, \u2212exp(1000))", "error invalidArguments 0..21"},
                                           Row{"xor(1e300, 1)", "error invalidArguments 0..13"}));

// An empty list is an error except for count, which gives 0. Count looks at the number of
// arguments without evaluating them, hence 1 for an undefined variable. Median and stddev need at
// least two values. An even median averages the middle pair after sorting: 4, 1, 3, 2 gives (2 +
// 3) / 2 = 2.5. The deviation divides by n: the eight values have mean 5 and squared differences
// adding up to 32, so the result is sqrt(32 / 8) = 2, where n - 1 would give about 2.14.
INSTANTIATE_TEST_SUITE_P(
    Aggregates, RadiansRow,
    ::testing::Values(Row{"sum(1, 2, 3)", "6"}, Row{"\u2211(1, 2)", "3"}, Row{"sum()", "error invalidArguments 0..5"},
                      Row{"product(2, 3, 4)", "24"}, Row{"\u220F(2, 3)", "6"},
                      Row{"product()", "error invalidArguments 0..9"}, Row{"count()", "0"}, Row{"count(1, 2, 3)", "3"},
                      Row{"count($undefined)", "1"}, Row{"max(\u22121, \u22122)", "-1"}, Row{"min(3, 1, 2)", "1"},
                      Row{"min(exp(1000))", "inf"}, Row{"max(\u2212exp(1000))", "-inf"},
                      Row{"min()", "error invalidArguments 0..5"}, Row{"max()", "error invalidArguments 0..5"},
                      Row{"average(1, 2, 3, 4)", "2.5"}, Row{"avg(2)", "2"}, Row{"mean(1, 3)", "2"},
                      Row{"average()", "error invalidArguments 0..9"}, Row{"median(1, 2, 3)", "2"},
                      Row{"median(1, 2, 3, 4)", "2.5"}, Row{"median(3, 1, 2)", "2"}, Row{"median(4, 1, 3, 2)", "2.5"},
                      Row{"median(1, sqrt(\u22121), 3)", "nan"}, Row{"median(5)", "error invalidArguments 0..9"},
                      Row{"stddev(2, 4, 4, 4, 5, 5, 7, 9)", "2"}, Row{"stddev(5)", "error invalidArguments 0..9"}));

// The raised −1 names the inverse function, not the reciprocal: sin⁻¹(1) is pi/2. Functions built
// on a reciprocal report divideByZero where the divisor is zero instead of returning inf, and this
// includes acotan(0), which gives no pi/2. An argument outside the domain, as in asin(2), is a nan
// value and not an error. The rarer functions follow from sine and cosine: ver(π) is 1 - cos(π) =
// 2, hacoversin(0) is (1 - sin(0)) / 2 = 0.5 and crd(π) is 2 sin(π/2) = 2.
INSTANTIATE_TEST_SUITE_P(
    Trigonometry, RadiansRow,
    ::testing::Values(
        Row{"sin(0)", "0"}, Row{"cos(0)", "1"}, Row{"tan(0)", "0"}, Row{"asin(1)", "1.5707963267948966"},
        Row{"sin\u207B\u00B9(1)", "1.5707963267948966"}, Row{"acos(1)", "0"}, Row{"cos\u207B\u00B9(1)", "0"},
        Row{"atan(1)", "0.7853981633974483"}, Row{"tan\u207B\u00B9(1)", "0.7853981633974483"},
        Row{"atan2(1, 1)", "0.7853981633974483"}, Row{"atan2(1, \u22121)", "2.356194490192345"},
        Row{"csc(0)", "error divideByZero 0..6"}, Row{"sec(0)", "1"}, Row{"cotan(0)", "error divideByZero 0..8"},
        Row{"acsc(0)", "error divideByZero 0..7"}, Row{"csc\u207B\u00B9(1)", "1.5707963267948966"}, Row{"asec(1)", "0"},
        Row{"sec\u207B\u00B9(1)", "0"}, Row{"acotan(1)", "0.7853981633974483"},
        Row{"cotan\u207B\u00B9(1)", "0.7853981633974483"}, Row{"acotan(0)", "error divideByZero 0..9"},
        Row{"asin(2)", "nan"}, Row{"sinh(0)", "0"}, Row{"cosh(0)", "1"}, Row{"tanh(0)", "0"}, Row{"asinh(0)", "0"},
        Row{"sinh\u207B\u00B9(0)", "0"}, Row{"acosh(1)", "0"}, Row{"cosh\u207B\u00B9(1)", "0"}, Row{"atanh(0)", "0"},
        Row{"tanh\u207B\u00B9(0)", "0"}, Row{"csch(0)", "error divideByZero 0..7"}, Row{"sech(0)", "1"},
        Row{"cotanh(0)", "error divideByZero 0..9"}, Row{"acsch(0)", "error divideByZero 0..8"},
        Row{"csch\u207B\u00B9(1)", "0.881373587019543", 1e-15}, Row{"asech(0)", "error divideByZero 0..8"},
        Row{"sech\u207B\u00B9(1)", "0"}, Row{"acotanh(0)", "error divideByZero 0..10"},
        Row{"cotanh\u207B\u00B9(2)", "0.5493061443340549", 1e-15}, Row{"versin(0)", "0"}, Row{"vers(0)", "0"},
        Row{"ver(\u03C0)", "2"}, Row{"vercosin(0)", "2"}, Row{"vercos(0)", "2"}, Row{"coversin(0)", "1"},
        Row{"cvs(0)", "1"}, Row{"covercosin(0)", "1"}, Row{"haversin(\u03C0)", "1"}, Row{"havercosin(0)", "1"},
        Row{"hacoversin(0)", "0.5"}, Row{"hacovercosin(0)", "0.5"}, Row{"haversin()", "error invalidArguments 0..10"},
        Row{"exsec(0)", "0"}, Row{"excsc(0)", "error divideByZero 0..8"}, Row{"crd(\u03C0)", "2"},
        Row{"chord(\u03C0)", "2"}, Row{"dtor(180)", "3.141592653589793"}, Row{"rtod(\u03C0)", "180"},
        Row{"180\u00B0", "3.141592653589793"}));

// Constants are functions without arguments, so pi and pi() are the same call and pi(1) fails the
// argument count. Names that end in digits stay whole: ln2 is the constant 0.693..., not a
// logarithm applied to 2.
INSTANTIATE_TEST_SUITE_P(Constants, RadiansRow,
                         ::testing::Values(Row{"pi()", "3.141592653589793"}, Row{"pi", "3.141592653589793"},
                                           Row{"\u03C0", "3.141592653589793"}, Row{"tau_2", "3.141592653589793"},
                                           Row{"pi(1)", "error invalidArguments 0..5"}, Row{"true", "1"},
                                           Row{"yes", "1"}, Row{"false", "0"}, Row{"no", "0"},
                                           Row{"phi", "1.618033988749895"}, Row{"\u03D5", "1.618033988749895"},
                                           Row{"pi_2", "1.5707963267948966"}, Row{"tau_4", "1.5707963267948966"},
                                           Row{"pi_4", "0.7853981633974483"}, Row{"tau_8", "0.7853981633974483"},
                                           Row{"tau", "6.283185307179586"}, Row{"\u03C4", "6.283185307179586"},
                                           Row{"sqrt2", "1.4142135623730951"}, Row{"e", "2.718281828459045"},
                                           Row{"log2e", "1.4426950408889634"}, Row{"log10e", "0.4342944819032518"},
                                           Row{"ln2", "0.6931471805599453"}, Row{"ln10", "2.302585092994046"}));

// l_and and l_or evaluate both operands even when the first settles the answer, so l_and(0, 1/0)
// is an error. The conditional evaluates just the chosen branch, which is why l_if(1, 10, 1/0)
// gives 10. NaN is not zero and therefore counts as true: l_not gives 0 for it and if takes the
// first branch. Comparisons keep the floating-point rule that NaN equals nothing, itself included.
INSTANTIATE_TEST_SUITE_P(Logic, RadiansRow,
                         ::testing::Values(Row{"l_and(1, 2)", "1"}, Row{"l_and(0, 1/0)", "error divideByZero 9..12"},
                                           Row{"l_or(0, 0)", "0"}, Row{"l_or(sqrt(\u22121), 0)", "1"},
                                           Row{"l_or(1, $x)", "error unknownVariable(x) 8..10"}, Row{"l_not(0)", "1"},
                                           Row{"l_not(2)", "0"}, Row{"l_not(sqrt(\u22121))", "0"},
                                           Row{"l_eq(sqrt(\u22121), sqrt(\u22121))", "0"}, Row{"l_eq(2, 2)", "1"},
                                           Row{"l_neq(sqrt(\u22121), 1)", "1"}, Row{"l_neq(2, 2)", "0"},
                                           Row{"l_lt(1, 2)", "1"}, Row{"l_gt(1, 2)", "0"}, Row{"l_ltoe(2, 2)", "1"},
                                           Row{"l_gtoe(1, 2)", "0"}, Row{"l_if(1, 10, 1/0)", "10"},
                                           Row{"l_if(0, 1/0, 20)", "20"}, Row{"if(sqrt(\u22121), 1, 2)", "1"},
                                           Row{"l_if($c, 1, 2)", "error unknownVariable(c) 5..7"},
                                           Row{"l_if(1, 2)", "error invalidArguments 0..10"}));

// The argument count is checked before any argument is evaluated; then arguments go left to right and the
// first error ends the call.
INSTANTIATE_TEST_SUITE_P(
    ErrorOrder, RadiansRow,
    ::testing::Values(Row{"sin(1, 1/0)", "error invalidArguments 0..11"}, Row{"sin()", "error invalidArguments 0..5"},
                      Row{"add(1)", "error invalidArguments 0..6"}, Row{"add(1/0, $x)", "error divideByZero 4..7"},
                      Row{"add($x, 1/0)", "error unknownVariable(x) 4..6"},
                      Row{"divide($x, 0)", "error unknownVariable(x) 7..9"},
                      Row{"random(1, 2, 1/0)", "error invalidArguments 0..17"},
                      Row{"nosuch(1/0)", "error unknownFunction(nosuch) 0..11"},
                      Row{"max(1, $a, 1/0)", "error unknownVariable(a) 7..9"}, Row{"SIN(0)", "0"}));

// Reuses the row format for a second evaluator setup, so that the same text can expect a different
// value here, such as 90 instead of 1.57... for asin(1).
class DegreesRow : public ::testing::TestWithParam<Row> {};

TEST_P(DegreesRow, FollowsTheAngleUnit) {
    Evaluator evaluator = Evaluator::defaultEvaluator();
    // Set on the local evaluator before it is used, so the tables that expect radians are
    // unaffected.
    evaluator.angleMeasurementMode = Evaluator::AngleMode::degrees;
    expectOutcome(GetParam(), evaluateParsed(GetParam().text, evaluator));
}

// The unit applies to what trigonometric functions take and to what their inverses return: sin(30)
// is 0.5 and atan2(1, 1) is 45. It leaves alone the explicit conversions, the hyperbolic functions
// and the degree sign, so 180° is still pi.
INSTANTIATE_TEST_SUITE_P(Angles, DegreesRow,
                         ::testing::Values(Row{"sin(30)", "0.5", 1e-15}, Row{"cos(60)", "0.5", 1e-15},
                                           Row{"tan(45)", "1", 1e-15}, Row{"asin(1)", "90"}, Row{"acos(0)", "90"},
                                           Row{"atan(1)", "45"}, Row{"atan2(1, 1)", "45"}, Row{"acsc(1)", "90"},
                                           Row{"asec(\u22121)", "180"}, Row{"acotan(1)", "45"}, Row{"csc(90)", "1"},
                                           Row{"crd(180)", "2"}, Row{"versin(180)", "2"},
                                           Row{"dtor(180)", "3.141592653589793"}, Row{"rtod(\u03C0)", "180"},
                                           Row{"sinh(1)", "1.1752011936438014"}, Row{"180\u00B0", "3.141592653589793"},
                                           Row{"csc(0)", "error divideByZero 0..6"}));

// Recomputes the expected number from the same generator instead of only checking the bounds. This
// relies on the function making a single drand48 call and scaling it as lower + u * (upper -
// lower); a draw of 0.25 in random(2, 4) would give 2.5. A single argument is the upper bound,
// with 0 below it.
TEST(BuiltInFunctions, RandomDrawsFromTheProcessSequenceWithinItsBounds) {
    struct Case {
        const char* text;
        double lower;
        double upper;
    };
    for (const Case& c : {Case{"random()", 0, 1}, Case{"random(5)", 0, 5}, Case{"random(2, 4)", 2, 4},
                          Case{"random(\u22123, \u22121)", -3, -1}}) {
        srand48(20261215);
        const double u = drand48();
        // The draw above moved the generator on, so it is seeded again to let the evaluator
        // receive the same number.
        srand48(20261215);
        const Either<double> value = evaluateParsed(c.text, Evaluator::defaultEvaluator());
        ASSERT_TRUE(value) << c.text;
        // Exact equality on purpose: a scaling formula that rounds differently would fail here
        // even if it were mathematically equal.
        EXPECT_EQ(value.value(), c.lower + u * (c.upper - c.lower)) << c.text;
        EXPECT_GE(value.value(), c.lower);
        // The upper bound is excluded because drand48 returns values from 0 up to but not
        // including 1.
        EXPECT_LT(value.value(), c.upper);
    }
    // Each draw advances the sequence.
    srand48(7);
    const double first = drand48();
    const double second = drand48();
    srand48(7);
    const Either<double> pair = evaluateParsed("random() + 10 random()", Evaluator::defaultEvaluator());
    ASSERT_TRUE(pair);
    // Also fixes the order of evaluation: the left operand takes the first draw, and the second is
    // the one multiplied by 10.
    EXPECT_EQ(pair.value(), first + 10 * second);
}

// The range must not be empty or reversed, which rules out random(0) as 0 to 0 and random(3, 3).
// NaN is rejected in either place, and so is a third argument.
TEST(BuiltInFunctions, RandomRejectsUnusableBounds) {
    for (const char* text : {"random(0)", "random(\u22121)", "random(4, 2)", "random(3, 3)", "random(1, 2, 3)",
                             "random(sqrt(\u22121))", "random(0, sqrt(\u22121))"}) {
        const Either<double> value = evaluateParsed(text, Evaluator::defaultEvaluator());
        ASSERT_FALSE(value) << text;
        EXPECT_EQ(value.error().kind(), MathParserError::Kind::invalidArguments) << text;
        // The texts differ in length, so just the start is compared: the error covers the call
        // from its first character, not the offending argument.
        EXPECT_EQ(value.error().range().lower, 0) << text;
    }
}

class PercentRow : public ::testing::TestWithParam<Row> {};

TEST_P(PercentRow, TakesItsShareOfTheAdditionItCloses) {
    Configuration configuration = Configuration::defaultConfiguration();
    // With false the percent sign means a percentage instead of modulo. A new set replaces the
    // pointer in this local configuration, so the shared default set stays as it is.
    configuration.operatorSet = std::make_shared<OperatorSet>(false);
    // The empty substitutions are the default value, spelled out to reach the configuration
    // parameter behind them.
    expectOutcome(GetParam(), evaluateParsed(GetParam().text, Evaluator::defaultEvaluator(), SubstitutionMap::none(),
                                             configuration));
}

// A percentage that is the right operand of an addition or subtraction is a share of the left one:
// 50+10% is 50 + 5. Elsewhere it is a plain hundredth, so 10%+50 is 50.1, and in 1+2×10% it
// belongs to the product, giving 1 + 0.2. Chains use the running sum: 100+10%+10% is 110 + 11 =
// 121.
INSTANTIATE_TEST_SUITE_P(PercentOperator, PercentRow,
                         ::testing::Values(Row{"50+10%", "55"}, Row{"50\u221210%", "45"}, Row{"50\u00D710%", "5"},
                                           Row{"10%+50", "50.1"}, Row{"10%", "0.1"}, Row{"100+10%+10%", "121"},
                                           Row{"(50+10%)", "55"}, Row{"1+2\u00D710%", "1.2"},
                                           Row{"l_if(1, 50+10%, 0)", "55"}, Row{"50+(1/0)%", "error divideByZero 4..7"},
                                           Row{"$x+10%", "error unknownVariable(x) 0..2"},
                                           Row{"percent(1, 2)", "error invalidArguments 0..13"}));

// The second argument of the root is the percentage, evaluated here without its addition. The
// local tree keeps the root alive, which the link from the node to its parent depends on.
TEST(BuiltInFunctions, PercentOutsideTheEvaluatorsWalkEvaluatesItsBase) {
    Configuration configuration = Configuration::defaultConfiguration();
    configuration.operatorSet = std::make_shared<OperatorSet>(false);
    const ExpressionPtr tree = testing::parsed("50+10%", configuration);
    // The percentage node on its own still finds its addition through its parent link.
    const Either<double> alone = Evaluator::defaultEvaluator().evaluate(*tree->kind().arguments()[1]);
    ASSERT_TRUE(alone);
    // 10 percent of 50; a node that could not see its addition would give 0.1.
    EXPECT_EQ(alone.value(), 5);
}

TEST(BuiltInFunctions, ChainedPercentagesTakeLinearTime) {
    // Each percentage reads the sum before it; evaluating that sum again for each would double the work per term.
    std::string text = "1";
    // Uses the function name because the default configuration reads the sign as modulo. Each term
    // multiplies the sum by 1.01. With doubled work per term, 200 terms would never finish, so a
    // regression shows as a hang rather than a failed check.
    for (int i = 0; i < 200; ++i) text += "+percent(1)";
    const Either<double> value = evaluateParsed(text, Evaluator::defaultEvaluator());
    ASSERT_TRUE(value);
    EXPECT_NEAR(value.value(), std::pow(1.01, 200), 1e-9);
}

}  // namespace
}  // namespace zentaro::engine
