// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Configuration.h"
#include "engine/MathParserError.h"

#include <gtest/gtest.h>

namespace zentaro::engine {
namespace {

// Pins down the defaults of the parser configuration and the rules by which its errors compare and
// describe themselves. A plainly constructed configuration and the named default use the same
// operator set, while one built from options switches on just the listed ones among those that are
// on by default, so leaving an option out disables it. The second test builds errors through their
// factory functions and compares kind, payload and range in turn.
TEST(ConfigurationTest, DefaultsAndOptions) {
    const Configuration configuration;
    EXPECT_FALSE(configuration.locale.has_value());
    EXPECT_FALSE(configuration.allowZeroLengthVariables);
    EXPECT_TRUE(configuration.unescapesQuotedVariables);
    EXPECT_TRUE(configuration.allowArgumentlessFunctions);
    EXPECT_TRUE(configuration.allowImplicitMultiplication);
    EXPECT_TRUE(configuration.useHighPrecedenceImplicitMultiplication);
    EXPECT_EQ(configuration.operatorSet, OperatorSet::defaultSet());
    EXPECT_EQ(Configuration::defaultConfiguration().operatorSet, OperatorSet::defaultSet());
    EXPECT_TRUE(OperatorSet::defaultSet()->interpretsPercentSignAsModulo());
    EXPECT_EQ(TokenResolverOptions::defaultOptions, 7u);

    const Configuration implicitOnly = Configuration::fromOptions(
        OperatorSet::defaultSet(), {TokenResolverOptions::allowImplicitMultiplication}, "fr_FR");
    EXPECT_FALSE(implicitOnly.allowArgumentlessFunctions);
    EXPECT_TRUE(implicitOnly.allowImplicitMultiplication);
    EXPECT_FALSE(implicitOnly.useHighPrecedenceImplicitMultiplication);
    EXPECT_FALSE(implicitOnly.allowZeroLengthVariables);
    EXPECT_TRUE(implicitOnly.unescapesQuotedVariables);
    EXPECT_EQ(implicitOnly.locale, "fr_FR");
}

TEST(ConfigurationTest, ErrorKindsCompareWithTheirPayloads) {
    const CharacterRange range{0, 1};
    // Names compare with their case, although function lookup in the evaluator accepts SIN for
    // sin.
    EXPECT_FALSE(MathParserError::unknownFunction("sin", range) == MathParserError::unknownFunction("Sin", range));
    // One name has a single accented letter, the other an e followed by a combining accent. They
    // are canonically equivalent in Unicode and must compare equal despite different bytes.
    EXPECT_EQ(MathParserError::unknownFunction("caf\u00E9", range),
              MathParserError::unknownFunction("cafe\u0301", range));
    EXPECT_FALSE(MathParserError::unknownFunction("x", range) == MathParserError::unknownVariable("x", range));
    // Operators compare by function, arity and associativity, whatever their tokens or precedence.
    Operator plus(BuiltInOperator::add);
    Operator fractionPlus(BuiltInOperator::add);
    fractionPlus.setPrecedence(9);
    EXPECT_EQ(MathParserError::missingLeftOperand(plus, range),
              MathParserError::missingLeftOperand(fractionPlus, range));
    // Both are plus signs, but one takes two operands and the other one, so the errors differ.
    EXPECT_FALSE(MathParserError::missingLeftOperand(plus, range) ==
                 MathParserError::missingLeftOperand(Operator(BuiltInOperator::unaryPlus), range));
    EXPECT_FALSE(MathParserError::missingLeftOperand(plus, range) == MathParserError::missingRightOperand(plus, range));
    // The range is part of equality, even for a kind without a payload.
    EXPECT_FALSE(MathParserError(MathParserError::Kind::emptyGroup, {0, 0}) ==
                 MathParserError(MathParserError::Kind::emptyGroup, {0, 2}));
    // Holds as long as invalidArguments is the last kind; one added after it must raise the count
    // and change this line.
    EXPECT_EQ(static_cast<int>(MathParserError::Kind::invalidArguments), MathParserError::kindCount - 1);
    EXPECT_EQ(MathParserError::missingRightOperand(plus, {1, 2}).description(), "missingRightOperand(add) 1..2");
    EXPECT_EQ(MathParserError::unknownFunction("foo", {0, 5}).description(), "unknownFunction(foo) 0..5");
}

}  // namespace
}  // namespace zentaro::engine
