// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ExpressionParser.h"
#include "tests/engine/TreeText.h"

#include <gtest/gtest.h>

#include <string>

namespace zentaro::engine {
namespace {

using testing::treeText;
using testing::treeTextWithRanges;

// Parses texts and compares the tree, written as nested calls, with an expected string; a failed
// parse is written as a string starting with "error", so one table can expect either. The tables
// run with the default configuration, while later tests change the options, the locale or the
// operator set. Ranges are compared where the position of a node matters, and parent links by
// pointer identity.
std::string errorText(const MathParserError& error) { return "error " + error.description(); }

std::string parse(std::string_view text, const Configuration& configuration = Configuration::defaultConfiguration()) {
    const Either<ExpressionPtr> expression = parseExpression(text, configuration);
    return expression ? treeText(*expression.value()) : errorText(expression.error());
}

struct Row {
    const char* text;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and names a failing row by its text instead
// of dumping the bytes of the struct.
void PrintTo(const Row& row, std::ostream* out) { *out << '"' << row.text << '"'; }

class DefaultParsing : public ::testing::TestWithParam<Row> {};

TEST_P(DefaultParsing, BuildsTreeOrReportsError) { EXPECT_EQ(parse(GetParam().text), GetParam().expected); }

// Juxtaposition binds tighter than division, so 6/2(1+2) divides by the whole product, but looser
// than %, as 2(3)%2 shows. A number followed by a fraction sign is a sum that binds tighter still:
// 2×3½ is 2 times 3.5. Postfix signs apply to what stands before them, so 2^3! is the factorial of
// the power. A superscript after a letter belongs to the name, hence x² is a function while (x)²
// is a power.
INSTANTIATE_TEST_SUITE_P(
    Precedence, DefaultParsing,
    ::testing::Values(
        Row{"2+3\u00D74", "add(2, multiply(3, 4))"}, Row{"(2+3)\u00D74", "multiply(add(2, 3), 4)"},
        Row{"2(3)", "implicitMultiply(2, 3)"}, Row{"8-2-1", "subtract(subtract(8, 2), 1)"},
        Row{"2^3^2", "pow(2, pow(3, 2))"}, Row{"\u22122^2", "negate(pow(2, 2))"}, Row{"2^\u22122", "pow(2, negate(2))"},
        Row{"\u221A4!", "sqrt(factorial(4))"}, Row{"3!^2", "pow(factorial(3), 2)"},
        Row{"\u2212\u221A4", "negate(sqrt(4))"}, Row{"3!\u00B0", "dtor(factorial(3))"}, Row{"+5", "5"}, Row{"++5", "5"},
        Row{"\u2212\u22122", "negate(negate(2))"}, Row{"2\u2212\u22122", "subtract(2, negate(2))"},
        Row{"2\u00D73^2", "multiply(2, pow(3, 2))"}, Row{"2(3)%2", "implicitMultiply(2, mod(3, 2))"},
        Row{"1/2/3", "divide(divide(1, 2), 3)"}, Row{"6/2(1+2)", "divide(6, implicitMultiply(2, add(1, 2)))"},
        Row{"2x", "implicitMultiply(2, x())"}, Row{"3\u00BD", "add(3, 0.5)"},
        Row{"2\u00D73\u00BD", "multiply(2, add(3, 0.5))"}, Row{"2\u00B3", "pow(2, 3)"}, Row{"(x)\u00B2", "pow(x(), 2)"},
        Row{"x\u00B2", "x\u00B2()"}, Row{"sin\u207B\u00B9(1)", "sin\u207B\u00B9(1)"},
        Row{"2(3+4)\u00B2\u2212\u221A9", "subtract(implicitMultiply(2, pow(add(3, 4), 2)), sqrt(9))"},
        Row{"f(1,2)", "f(1, 2)"}, Row{"max(1, 2, 3)", "max(1, 2, 3)"}, Row{"(1,2)", "comma(1, 2)"}, Row{"$a$b", "$a$b"},
        Row{"$a $b", "implicitMultiply($a, $b)"}, Row{"4!!", "factorial(factorial(4))"},
        Row{"\u221A\u221A16", "sqrt(sqrt(16))"}, Row{"2^3!", "factorial(pow(2, 3))"},
        Row{"\u22122!", "negate(factorial(2))"}, Row{"((2))", "2"}));

// Operator errors point at the operator, group errors at the group, and a missing argument at an
// empty range where it would start. With two faulty groups, (1+)*(2+) reports the later one, at
// 7..8. The hexadecimal text has 17 digits, one more than 64 bits can hold; 0x without digits is
// read as 0 times x.
INSTANTIATE_TEST_SUITE_P(
    Errors, DefaultParsing,
    ::testing::Values(
        Row{"", "error emptyGroup 0..0"}, Row{"2+", "error missingRightOperand(add) 1..2"},
        Row{"!3", "error missingLeftOperand(factorial) 0..1"}, Row{"2*!3", "error missingLeftOperand(multiply) 1..2"},
        Row{"\u221A", "error missingRightOperand(sqrt) 0..1"},
        Row{"2\u2212", "error missingRightOperand(subtract) 1..2"},
        Row{"\u2212", "error missingRightOperand(negate) 0..1"}, Row{"%", "error missingLeftOperand(mod) 0..1"},
        Row{"2+%", "error missingRightOperand(mod) 2..3"}, Row{"f(2+)", "error missingRightOperand(add) 3..4"},
        Row{"(1+)*(2+)", "error missingRightOperand(add) 7..8"}, Row{"1)", "error missingOpenParenthesis 1..2"},
        Row{"(1", "error missingCloseParenthesis 0..2"}, Row{"()", "error emptyGroup 0..2"},
        Row{"f(,2)", "error emptyFunctionArgument 2..2"}, Row{"\u00D73", "error ambiguousOperator 0..1"},
        Row{"0x", "implicitMultiply(0, x())"}, Row{"0xFFFFFFFFFFFFFFFFF", "error cannotParseHexNumber 2..19"},
        Row{"$", "error cannotParseVariable 0..0"}, Row{"\"abc", "error cannotParseQuotedVariable 0..4"},
        Row{"\"\"", "error zeroLengthVariable 0..2"}, Row{"1,", "error missingRightOperand(comma) 1..2"}));

TEST(ExpressionParserTest, RangesCoverTheTextAndArgumentsNameTheirParent) {
    const Either<ExpressionPtr> sum = parseExpression("12+345");
    ASSERT_TRUE(sum);
    EXPECT_EQ(treeTextWithRanges(*sum.value()), "add@0..6(12@0..2, 345@3..6)");
    EXPECT_EQ(sum.value()->parent(), nullptr);
    // The pointers are compared, not the trees, since an equal tree elsewhere would not prove that
    // the link leads to this very node.
    for (const ExpressionPtr& argument : sum.value()->kind().arguments()) EXPECT_EQ(argument->parent(), sum.value());

    const Either<ExpressionPtr> call = parseExpression("f(1,2)");
    ASSERT_TRUE(call);
    EXPECT_EQ(call.value()->parent(), nullptr);
    for (const ExpressionPtr& argument : call.value()->kind().arguments()) EXPECT_EQ(argument->parent(), call.value());

    struct Case {
        const char* text;
        const char* tree;
    };
    // A unary plus and plain parentheses leave no node, and their signs stay outside the range:
    // ((2)) is 2 at 2..3. A juxtaposed product ends with its last operand, before the closing
    // parenthesis, whereas f(1, 2) includes its own. The minus and root signs count as one
    // position each, although they take several bytes.
    for (const Case& c : {Case{"+5", "5@1..2"}, Case{"2(3)", "implicitMultiply@0..3(2@0..1, 3@2..3)"},
                          Case{"\u2212\u221A4!", "negate@0..4(sqrt@1..4(factorial@2..4(4@2..3)))"},
                          Case{"2\u00B3", "pow@0..2(2@0..1, 3@1..2)"}, Case{"((2))", "2@2..3"},
                          Case{"f(1, 2)*x", "multiply@0..9(f@0..7(1@2..3, 2@5..6), x@8..9())"}}) {
        const Either<ExpressionPtr> tree = parseExpression(c.text);
        ASSERT_TRUE(tree) << c.text;
        EXPECT_EQ(treeTextWithRanges(*tree.value()), c.tree) << c.text;
    }
}

TEST(ExpressionParserTest, OptionsChangeTheReading) {
    const auto set = OperatorSet::defaultSet();
    // Starting from no options shows what each reading depends on: without them, neighbouring
    // values are not multiplied and a name needs its parentheses.
    const TokenResolverOptions none{TokenResolverOptions::none};
    auto errorOf = [](const Either<ExpressionPtr>& result) {
        return result ? treeText(*result.value()) : errorText(result.error());
    };
    EXPECT_EQ(errorOf(parseExpression("2 3", set, none, {})), "error invalidFormat 0..1");
    // The missing parenthesis is reported as an empty range just after the name, where it would
    // have to stand.
    EXPECT_EQ(errorOf(parseExpression("pi", set, none, {})), "error missingOpenParenthesis 2..2");
    // The range covers the first group, (1 2), and not the pair of groups.
    EXPECT_EQ(errorOf(parseExpression("(1 2)(3)", set, none, {})), "error invalidFormat 0..5");
    // With these two options alone the product is a plain multiply; the default configuration
    // gives implicitMultiply for the same text, with its tighter binding.
    EXPECT_EQ(errorOf(parseExpression("2x", set,
                                      {TokenResolverOptions::allowImplicitMultiplication |
                                       TokenResolverOptions::allowArgumentlessFunctions},
                                      {})),
              "multiply(2, x())");
    // In this locale the comma is the decimal sign, so 2,5 is one number and does not separate two
    // values.
    EXPECT_EQ(errorOf(parseExpression("2,5+1", set, {TokenResolverOptions::defaultOptions}, "de_DE")), "add(2.5, 1)");
}

TEST(ExpressionParserTest, PowerAssociatesToTheRightAndPercentIsPostfixWithoutModulo) {
    Configuration percent;
    // Built with false, the set reads % as a postfix percent; the default set reads it as mod,
    // which needs an operand on both sides.
    percent.operatorSet = std::make_shared<OperatorSet>(false);
    EXPECT_EQ(parse("50%", percent), "percent(50)");
    // The percent call becomes the second argument of add and does not wrap the sum.
    EXPECT_EQ(parse("2+50%", percent), "add(2, percent(50))");
    EXPECT_EQ(parse("2^2^3", percent), "pow(2, pow(2, 3))");
}

TEST(ExpressionParserTest, AddedOperatorsTakeTheirPlace) {
    // A set of the test's own, so the additions below do not reach the shared default set.
    auto set = std::make_shared<OperatorSet>(true);
    set->addTokens({"**"}, Operator(BuiltInOperator::power));
    // Placed below add, the new operator splits the text last: both sides of == are complete
    // before l_eq joins them, giving 1+1 on the left and 2**1 on the right. Placed above add, it
    // would take just the neighbouring 1 and 2.
    set->addOperator(std::make_shared<Operator>("l_eq", Operator::Arity::binary, Operator::Associativity::left,
                                                std::vector<std::string>{"=="}),
                     OperatorSet::Relation::lessThan, Operator(BuiltInOperator::add));
    Configuration configuration;
    configuration.operatorSet = set;
    EXPECT_EQ(parse("1+1==2**1", configuration), "l_eq(add(1, 1), pow(2, 1))");
}

// Groups, argument lists and the unary plus follow the operators' roles, whatever texts those operators own.
TEST(ExpressionParserTest, TextsAddedToStructuralOperatorsTakeTheirRole) {
    auto set = std::make_shared<OperatorSet>(true);
    set->addTokens({"["}, Operator(BuiltInOperator::parenthesisOpen));
    set->addTokens({"]"}, Operator(BuiltInOperator::parenthesisClose));
    set->addTokens({";"}, Operator(BuiltInOperator::comma));
    set->addTokens({"#"}, Operator(BuiltInOperator::unaryPlus));
    Configuration configuration;
    configuration.operatorSet = set;
    EXPECT_EQ(parse("2*[3+4]", configuration), "multiply(2, add(3, 4))");
    // All four added texts matter between these two tests' lines: here the brackets delimit the
    // arguments, the semicolon separates them, and # vanishes like a unary plus, leaving 2.
    EXPECT_EQ(parse("max[1;#2]", configuration), "max(1, 2)");
    EXPECT_EQ(parse("sin[1]", configuration), "sin(1)");
}

}  // namespace
}  // namespace zentaro::engine
