// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EngineLog.h"
#include "engine/OperatorSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zentaro::engine {
namespace {

// Checks the table of operators: its order, its precedences, the lookup by token, and what happens
// to all of these when operators or tokens are added. Tests build their own OperatorSet, change
// it, and compare flattened snapshots of it taken by the two helpers below. Precedences are
// relative, so an insertion can shift the operators above it, and several tests therefore read
// neighbouring operators again after a change.
struct Level {
    std::string function;
    Operator::Arity arity;
    int precedence;
};

// Precedence is optional on an operator, and it is dereferenced unchecked here, so this suits only
// operators that a set has already ranked.
std::vector<Level> levels(const OperatorSet& set) {
    std::vector<Level> result;
    for (const OperatorPtr& op : set.operators()) result.push_back({op->function(), op->arity(), *op->precedence()});
    return result;
}

// Writes each operator as name:precedence. The number is needed to tell apart operators that share
// a function, such as add:2 and add:9. As above, each operator must have a precedence.
std::vector<std::string> functions(const std::vector<OperatorPtr>& ops) {
    std::vector<std::string> names;
    for (const OperatorPtr& op : ops) names.push_back(op->function() + ":" + std::to_string(*op->precedence()));
    return names;
}

// List order is not precedence order: mod stands last in the list but ranks 5, between
// implicitMultiply at 4 and negate at 6.
TEST(OperatorSetTest, DefaultSetHasTheDocumentedPrecedencesInListOrder) {
    const OperatorSet set(true);
    const std::vector<std::pair<std::string, int>> expected{
        {"add", 2},    {"subtract", 2}, {"multiply", 3}, {"divide", 3},      {"implicitMultiply", 4},
        {"negate", 6}, {"positive", 6}, {"sqrt", 6},     {"cuberoot", 6},    {"factorial", 7},
        {"dtor", 7},   {"pow", 8},      {"add", 9},      {"open_paren", 10}, {"close_paren", 10},
        {"comma", 11}, {"mod", 5},
    };
    const auto actual = levels(set);
    // Stops the test on a size mismatch, since the loop indexes both lists by the expected size.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].function, expected[i].first) << i;
        EXPECT_EQ(actual[i].precedence, expected[i].second) << actual[i].function;
    }
    EXPECT_EQ(set.powerOperator()->function(), "pow");
    EXPECT_EQ(set.addFractionOperator()->precedence(), 9);
    EXPECT_EQ(set.implicitMultiplyOperator()->function(), "implicitMultiply");
    EXPECT_EQ(set.multiplyOperator()->function(), "multiply");
}

TEST(OperatorSetTest, OperatorForTokenKeepsListOrderAndFilters) {
    const OperatorSet set(true);
    // One token can belong to several operators; they come back in list order, and the arity and
    // associativity arguments narrow that list.
    EXPECT_EQ(functions(set.operatorForToken("+")), (std::vector<std::string>{"add:2", "positive:6", "add:9"}));
    EXPECT_EQ(functions(set.operatorForToken("+", Operator::Arity::binary)),
              (std::vector<std::string>{"add:2", "add:9"}));
    EXPECT_EQ(functions(set.operatorForToken("%")), (std::vector<std::string>{"mod:5"}));
    EXPECT_TRUE(set.operatorForToken("&").empty());
    EXPECT_EQ(functions(set.operatorForToken("*")), (std::vector<std::string>{"multiply:3", "implicitMultiply:4"}));
    EXPECT_EQ(functions(set.operatorForToken("-", Operator::Arity::unary, Operator::Associativity::right)),
              (std::vector<std::string>{"negate:6"}));
}

// Turning modulo on replaces percent and opens a level of its own just above implicit
// multiplication. With implicitMultiply at 4, mod takes 5 and factorial moves from 6 to 7.
TEST(OperatorSetTest, PercentAndModuloSwap) {
    OperatorSet set(false);
    EXPECT_EQ(functions(set.operatorForToken("%")), (std::vector<std::string>{"percent:6"}));
    EXPECT_EQ(set.operatorForToken("!").front()->precedence(), 6);
    set.setInterpretsPercentSignAsModulo(true);
    const auto modulo = set.operatorForToken("%");
    // Must hold before front() is called, which is undefined on an empty vector.
    ASSERT_EQ(modulo.size(), 1u);
    EXPECT_EQ(modulo.front()->function(), "mod");
    EXPECT_EQ(*modulo.front()->precedence(), *set.implicitMultiplyOperator()->precedence() + 1);
    EXPECT_GT(*set.operatorForToken("!").front()->precedence(), *modulo.front()->precedence());
    // Setting the current value again changes nothing.
    const auto before = functions(set.operators());
    set.setInterpretsPercentSignAsModulo(true);
    EXPECT_EQ(functions(set.operators()), before);
}

TEST(OperatorSetTest, ConflictingTokensAreLoggedAndNothingChanges) {
    OperatorSet set(true);
    std::vector<std::string> lines;
    // The sink refers to the local vector, so the previous sink has to be put back before this
    // test returns.
    const LogSink previous = setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const auto before = functions(set.operators());
    // "^" already belongs to the power operator, so the whole operator is turned down with one log
    // line and no precedence moves.
    set.addOperator(std::make_shared<Operator>("xor", Operator::Arity::binary, Operator::Associativity::left,
                                               std::vector<std::string>{"^"}),
                    OperatorSet::Relation::greaterThan, Operator(BuiltInOperator::power));
    setLogSink(previous);
    EXPECT_EQ(functions(set.operators()), before);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "cannot add operator with conflicting tokens: [\"^\"]");
}

// The new operator takes a level next to factorial, and whatever is at or above a newly opened
// level moves up by one. With lessThan it gets 7 while factorial goes to 8 and pow to 9; with
// greaterThan it gets 8, factorial stays at 7 and pow goes to 9; with equalTo it shares 7 and
// nothing moves.
TEST(OperatorSetTest, AddOperatorPlacesRelativeToAnExistingOne) {
    struct Case {
        OperatorSet::Relation relation;
        int newPrecedence;
        int powerAfter;
        int factorialAfter;
    };
    // factorial sits at 7 and pow at 8 in the default set.
    for (const Case& c : {Case{OperatorSet::Relation::lessThan, 7, 9, 8}, Case{OperatorSet::Relation::equalTo, 7, 8, 7},
                          Case{OperatorSet::Relation::greaterThan, 8, 9, 7}}) {
        OperatorSet set(true);
        auto op = std::make_shared<Operator>("choose", Operator::Arity::binary, Operator::Associativity::left,
                                             std::vector<std::string>{"nCr"});
        set.addOperator(op, c.relation, Operator(BuiltInOperator::factorial));
        // The set ranks the very object passed in, so the new precedence is visible through the
        // caller's pointer.
        EXPECT_EQ(op->precedence(), c.newPrecedence);
        EXPECT_EQ(set.operators().back(), op);
        EXPECT_EQ(set.powerOperator()->precedence(), c.powerAfter);
        EXPECT_EQ(set.operatorForToken("!").front()->precedence(), c.factorialAfter);
        // The token was given as "nCr" but is found in lower case.
        EXPECT_TRUE(set.operatorTokenSet()->containsToken("ncr"));
    }
}

TEST(OperatorSetTest, AddingAnEqualOperatorOnlyAddsItsTokens) {
    OperatorSet set(true);
    const auto count = set.operators().size();
    // Differs from the built-in power operator in its tokens but still counts as equal to it, so
    // "**" is merged into the existing entry and no second pow appears.
    set.addOperator(std::make_shared<Operator>("pow", Operator::Arity::binary, Operator::Associativity::right,
                                               std::vector<std::string>{"**"}),
                    OperatorSet::Relation::equalTo, Operator(BuiltInOperator::power));
    EXPECT_EQ(set.operators().size(), count);
    EXPECT_EQ(set.powerOperator()->tokens(), (std::vector<std::string>{"^", "**"}));
    EXPECT_EQ(set.powerOperator()->precedence(), 8);
    EXPECT_TRUE(set.operatorTokenSet()->containsToken("**"));
}

TEST(OperatorSetTest, AddTokensLowercasesAndSkipsOwnedTexts) {
    OperatorSet set(true);
    // "MOD" and "Rem" are stored in lower case, while "+" is dropped because other operators own
    // it; its three operators stay as they were.
    set.addTokens({"MOD", "+", "Rem"}, Operator(BuiltInOperator::modulo));
    EXPECT_EQ(set.operatorForToken("%").front()->tokens(), (std::vector<std::string>{"%", "mod", "rem"}));
    EXPECT_EQ(set.operatorForToken("mod").size(), 1u);
    EXPECT_EQ(set.operatorForToken("+").size(), 3u);
    // No operator in the set equals this one, so its token is not stored anywhere.
    set.addTokens({"xor"}, Operator("nosuch", Operator::Arity::binary, Operator::Associativity::left, {}));
    EXPECT_TRUE(set.operatorForToken("xor").empty());
}

TEST(OperatorSetTest, DescriptionOfPower) {
    EXPECT_EQ(OperatorSet(true).powerOperator()->description(), "{[^] -> pow(), Binary Right, precedence: 8}");
    // An operator built on its own has no precedence; that comes from the set it belongs to, hence
    // UNKNOWN.
    EXPECT_EQ(Operator(BuiltInOperator::degree).description(),
              "{[\u00BA, \u00B0, \u2218] -> dtor(), Unary Left, precedence: UNKNOWN}");
}

}  // namespace
}  // namespace zentaro::engine
