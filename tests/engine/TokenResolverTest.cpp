// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberText.h"
#include "engine/TokenResolver.h"

#include <gtest/gtest.h>

#include <string>

namespace zentaro::engine {
namespace {

// Checks the step that gives raw tokens their meaning: numbers get values, operators get one
// definite reading, and missing multiplications and parentheses are inserted. The resolve helper
// runs a text through TokenResolver and joins the tokens with their ranges into one line, or falls
// back to errorText when resolving fails. Later tests repeat this with other operator sets,
// options and locales to show which results depend on the configuration.
std::string errorText(const MathParserError& error) {
    return "error " + error.kindDescription() + "@" + std::to_string(error.range().lower) + ".." +
           std::to_string(error.range().upper);
}

// Numbers by value, variables as "$name", identifiers by name, operators by function name; each with its range.
std::string resolve(std::string_view text, const Configuration& configuration = Configuration::defaultConfiguration()) {
    const Either<std::vector<ResolvedToken>> tokens = TokenResolver(text, configuration).resolve();
    if (!tokens) return errorText(tokens.error());
    std::string out;
    for (const ResolvedToken& token : tokens.value()) {
        if (!out.empty()) out += " ";
        switch (token.kind()) {
        case ResolvedToken::Kind::number:
            out += shortestNumberText(token.numberValue());
            break;
        case ResolvedToken::Kind::variable:
            out += "$" + token.string();
            break;
        case ResolvedToken::Kind::identifier:
            out += token.string();
            break;
        case ResolvedToken::Kind::operatorToken:
            // The function name shows which reading was chosen where one sign has several: "-" may
            // come out as subtract or as negate.
            out += token.resolvedOperator()->function();
            break;
        }
        // Inserted tokens can be told from written ones by their empty range, such as 1..1.
        out += "@" + std::to_string(token.range().lower) + ".." + std::to_string(token.range().upper);
    }
    return out;
}

// The neighbour on the left decides how a sign is read: after an operand or a postfix operator "+"
// is add, as in "4!+1", and at the start it is positive. An inserted multiplication sits where the
// next token begins, so "2 3" has it at 2..2, and inserted parentheses sit at the end of the name.
// A fraction adds to a number directly before it, but multiplies a closed group: 3½ is 3 + 0.5,
// (3)½ is 3 * 0.5. Superscripts become a power in parentheses.
TEST(TokenResolverTest, ReadingsInsertionsAndOperatorChoice) {
    struct Row {
        const char* text;
        const char* expected;
    };
    // Ranges of hex and octal numbers leave out the prefix. The limit is 64 bits of value, not a
    // count of digits: sixteen F's fit and are rounded to the nearest double, seventeen fail,
    // while nineteen digits with leading zeros are fine. The octal 2 with 21 zeros is 2^64, one
    // more than fits. A decimal number that is too large is no error but becomes infinity.
    const Row rows[]{
        {"2(3)", "2@0..1 implicitMultiply@1..1 open_paren@1..2 3@2..3 close_paren@3..4"},
        {"(1)(2)",
         "open_paren@0..1 1@1..2 close_paren@2..3 implicitMultiply@3..3 open_paren@3..4 2@4..5 close_paren@5..6"},
        {"2\u221A9", "2@0..1 implicitMultiply@1..1 sqrt@1..2 9@2..3"},
        {"$a $b", "$a@0..2 implicitMultiply@3..3 $b@3..5"},
        {"3x", "3@0..1 implicitMultiply@1..1 x@1..2 open_paren@2..2 close_paren@2..2"},
        {"2 3", "2@0..1 implicitMultiply@2..2 3@2..3"},
        {"2-3", "2@0..1 subtract@1..2 3@2..3"},
        {"sin(1)", "sin@0..3 open_paren@3..4 1@4..5 close_paren@5..6"},
        {"pi(1)", "pi@0..2 open_paren@2..3 1@3..4 close_paren@4..5"},
        {"pi", "pi@0..2 open_paren@2..2 close_paren@2..2"},
        {"pi 2", "pi@0..2 open_paren@2..2 close_paren@2..2 implicitMultiply@3..3 2@3..4"},
        {"3\u00BD", "3@0..1 add@1..1 0.5@1..2"},
        {"(3)\u00BD", "open_paren@0..1 3@1..2 close_paren@2..3 implicitMultiply@3..3 0.5@3..4"},
        {"3\u2153", "3@0..1 add@1..1 0.3333333333333333@1..2"},
        {"2\u00B3", "2@0..1 pow@1..1 open_paren@1..1 3@1..2 close_paren@2..2"},
        {"x \u207B\u00B9",
         "x@0..1 open_paren@1..1 close_paren@1..1 pow@2..2 open_paren@2..2 negate@2..3 1@3..4 close_paren@4..4"},
        {"2\u207D\u00B9\u207A\u00B9\u207E",
         "2@0..1 pow@1..1 open_paren@1..1 open_paren@1..2 1@2..3 add@3..4 1@4..5 close_paren@5..6 close_paren@6..6"},
        {"\u2212\u22122", "negate@0..1 negate@1..2 2@2..3"},
        {"2\u2212\u22122", "2@0..1 subtract@1..2 negate@2..3 2@3..4"},
        {"+2", "positive@0..1 2@1..2"},
        {"4!+1", "4@0..1 factorial@1..2 add@2..3 1@3..4"},
        {"4!2", "4@0..1 factorial@1..2 implicitMultiply@2..2 2@2..3"},
        {"(1)-2", "open_paren@0..1 1@1..2 close_paren@2..3 subtract@3..4 2@4..5"},
        {"5%3", "5@0..1 mod@1..2 3@2..3"},
        {"0x1F", "31@2..4"},
        {"0o17", "15@2..4"},
        {"0xFFFFFFFFFFFFFFFF", "1.8446744073709552e+19@2..18"},
        {"0x0000000000000000001", "1@2..21"},
        {"0xFFFFFFFFFFFFFFFFF", "error cannotParseHexNumber@2..19"},
        {"0o2000000000000000000000", "error cannotParseOctalNumber@2..24"},
        {"\u00D73", "error ambiguousOperator@0..1"},
        {"2+*3", "error ambiguousOperator@2..3"},
        {"1e400", "inf@0..5"},
        {"$", "error cannotParseVariable@0..0"},
    };
    for (const Row& row : rows) EXPECT_EQ(resolve(row.text), row.expected) << row.text;
}

TEST(TokenResolverTest, SwitchesOffInsertNothing) {
    // With every option off the tokens come out as written: no multiplication before the
    // parenthesis and no "()" after pi.
    Configuration plain = Configuration::fromOptions(OperatorSet::defaultSet(), {TokenResolverOptions::none}, {});
    EXPECT_EQ(resolve("2(3)", plain), "2@0..1 open_paren@1..2 3@2..3 close_paren@3..4");
    EXPECT_EQ(resolve("pi", plain), "pi@0..2");
    Configuration lowImplicit = Configuration::fromOptions(
        OperatorSet::defaultSet(),
        {TokenResolverOptions::allowImplicitMultiplication | TokenResolverOptions::allowArgumentlessFunctions}, {});
    // With just these two options the inserted operator is the ordinary multiply, where the
    // default configuration inserts implicitMultiply. Its empty range still marks it as inserted.
    EXPECT_EQ(resolve("2x", lowImplicit), "2@0..1 multiply@1..1 x@1..2 open_paren@2..2 close_paren@2..2");
}

TEST(TokenResolverTest, OperatorTextsCompareAsWritten) {
    auto set = std::make_shared<OperatorSet>(true);
    set->addTokens({"mod"}, Operator(BuiltInOperator::modulo));
    Configuration configuration;
    configuration.operatorSet = set;
    EXPECT_EQ(resolve("7 mod 2", configuration), "7@0..1 mod@2..5 2@6..7");
    // The tokenizer matches letter operators without regard to case and passes "MOD" on as
    // operator text. The resolver then looks up the exact spelling, finds only "mod" and reports
    // the operator as unknown.
    EXPECT_EQ(resolve("7 MOD 2", configuration), "error unknownOperator@2..5");
}

TEST(TokenResolverTest, PercentIsPostfixWhenModuloIsOff) {
    // With false, "%" is a postfix percent. It ends an operand, so the 2 after it needs a
    // multiplication, whereas with modulo it would be the right operand.
    auto set = std::make_shared<OperatorSet>(false);
    Configuration configuration;
    configuration.operatorSet = set;
    EXPECT_EQ(resolve("50%2", configuration), "50@0..2 percent@2..3 implicitMultiply@3..3 2@3..4");
}

TEST(TokenResolverTest, LocalizedNumbersGetTheirValue) {
    Configuration german;
    // Under this locale the comma is the decimal separator, so "2,5" is one token at 0..3 with the
    // value 2.5 instead of two numbers around a comma operator.
    german.locale = "de_DE";
    EXPECT_EQ(resolve("2,5*2", german), "2.5@0..3 multiply@3..4 2@4..5");
}

}  // namespace
}  // namespace zentaro::engine
