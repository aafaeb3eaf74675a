// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EvaluationState.h"
#include "engine/Evaluator.h"
#include "engine/Function.h"
#include "engine/FunctionSet.h"
#include "tests/engine/EvaluationTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zentaro::engine {
namespace {

using testing::evaluateParsed;
using testing::outcomeText;

// Every name of the built-in table, row by row.
const std::vector<std::string> tableNames{
    "add",
    "subtract",
    "multiply",
    "implicitmultiply",
    "divide",
    "mod",
    "modulo",
    "negate",
    "factorial",
    "pow",
    "sqrt",
    "cuberoot",
    "nthroot",
    "random",
    "abs",
    "percent",
    "log",
    "ln",
    "log2",
    "exp",
    "and",
    "or",
    "not",
    "xor",
    "lshift",
    "rshift",
    "sum",
    "\u2211",
    "product",
    "\u220F",
    "count",
    "min",
    "max",
    "average",
    "avg",
    "mean",
    "median",
    "stddev",
    "ceil",
    "floor",
    "trunc",
    "sin",
    "cos",
    "tan",
    "asin",
    "sin\u207B\u00B9",
    "acos",
    "cos\u207B\u00B9",
    "atan",
    "tan\u207B\u00B9",
    "atan2",
    "csc",
    "sec",
    "cotan",
    "acsc",
    "csc\u207B\u00B9",
    "asec",
    "sec\u207B\u00B9",
    "acotan",
    "cotan\u207B\u00B9",
    "sinh",
    "cosh",
    "tanh",
    "asinh",
    "sinh\u207B\u00B9",
    "acosh",
    "cosh\u207B\u00B9",
    "atanh",
    "tanh\u207B\u00B9",
    "csch",
    "sech",
    "cotanh",
    "acsch",
    "csch\u207B\u00B9",
    "asech",
    "sech\u207B\u00B9",
    "acotanh",
    "cotanh\u207B\u00B9",
    "versin",
    "vers",
    "ver",
    "vercosin",
    "vercos",
    "coversin",
    "cvs",
    "covercosin",
    "haversin",
    "havercosin",
    "hacoversin",
    "hacovercosin",
    "exsec",
    "excsc",
    "crd",
    "chord",
    "dtor",
    "rtod",
    "true",
    "yes",
    "false",
    "no",
    "phi",
    "\u03D5",
    "pi",
    "\u03C0",
    "tau_2",
    "pi_2",
    "tau_4",
    "pi_4",
    "tau_8",
    "tau",
    "\u03C4",
    "sqrt2",
    "e",
    "log2e",
    "log10e",
    "ln2",
    "ln10",
    "l_and",
    "l_or",
    "l_not",
    "l_eq",
    "l_neq",
    "l_lt",
    "l_gt",
    "l_ltoe",
    "l_gtoe",
    "l_if",
    "if",
};

// The body never reads its state, so the value a call returns shows which registration the name
// was resolved to, such as 4 for one function and 5 for another.
Function constant(std::vector<std::string> names, double value) {
    return Function(std::move(names), [value](const EvaluationState&) -> Either<double> { return value; });
}

// Builds the call node directly instead of parsing text, so the name reaches the lookup exactly as
// written. The node has no arguments and a fixed range, which is why each unknown-function error
// expected from this helper ends in 0..1 however long the name is.
std::string callOutcome(const Evaluator& evaluator, const std::string& name) {
    return outcomeText(evaluator.evaluate(*Expression::function(name, {}, {0, 1})));
}

TEST(FunctionSet, NewSetHoldsExactlyTheTableNamesEitherWay) {
    // Both lists are sorted because this test is about content, not order. Comparing whole vectors
    // also catches a name that is listed twice or that the table lacks.
    std::vector<std::string> expected = tableNames;
    std::sort(expected.begin(), expected.end());
    for (const bool caseSensitive : {false, true}) {
        std::vector<std::string> names = FunctionSet(caseSensitive).names();
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, expected) << "caseSensitive " << caseSensitive;
    }
}

TEST(FunctionSet, StandardFunctionsComeInRegistrationOrder) {
    // Nothing is sorted here: the names are strung together function by function, so the
    // comparison fixes the order of the functions and also that of the aliases within each one.
    std::vector<std::string> names;
    for (const FunctionPtr& function : Function::standardFunctions()) {
        // Both iterators have to belong to one container, so this counts on names() giving access
        // to the same list on each call.
        names.insert(names.end(), function->names().begin(), function->names().end());
    }
    EXPECT_EQ(names, tableNames);
    for (const char* first : {"add", "floor", "trunc", "pi", "l_if", "and"}) {
        ASSERT_TRUE(Function::standardFunction(first)) << first;
        EXPECT_EQ(Function::standardFunction(first)->names().front(), first);
    }
    EXPECT_FALSE(Function::standardFunction("modulo"));  // an alias, not a first name
}

TEST(FunctionSet, CaseInsensitiveSetStoresAndFindsLowercase) {
    Evaluator evaluator(false);
    // Registration hands back an error if there is one, so a false result means that the function
    // was accepted.
    EXPECT_FALSE(evaluator.registerFunction(constant({"Square"}, 4)));
    // The listing shows the stored form: "Square" was registered, and "square" is what has to be
    // found.
    const auto names = evaluator.functionSet()->names();
    EXPECT_NE(std::find(names.begin(), names.end(), "square"), names.end());
    EXPECT_EQ(callOutcome(evaluator, "SQUARE"), "4");
    EXPECT_EQ(evaluator.registerFunction(constant({"square"}, 5)),
              FunctionRegistrationError::functionAlreadyExists("square"));
    // Full Unicode lowercasing: capital pi finds pi.
    EXPECT_EQ(callOutcome(evaluator, "\u03A0"), "3.141592653589793");
}

TEST(FunctionSet, CaseSensitiveSetKeepsCasesApart) {
    Evaluator evaluator(true);
    EXPECT_FALSE(evaluator.registerFunction(constant({"Square"}, 4)));
    EXPECT_FALSE(evaluator.registerFunction(constant({"square"}, 5)));
    EXPECT_EQ(callOutcome(evaluator, "Square"), "4");
    EXPECT_EQ(callOutcome(evaluator, "square"), "5");
    // The name matches neither registered spelling, and the error repeats it as the caller wrote
    // it. Capital pi on the next line fails likewise, although the table holds the small letter.
    EXPECT_EQ(callOutcome(evaluator, "SQUARE"), "error unknownFunction(SQUARE) 0..1");
    EXPECT_EQ(callOutcome(evaluator, "\u03A0"), "error unknownFunction(\u03A0) 0..1");
}

TEST(FunctionSet, RegistrationIsAllOrNothing) {
    Evaluator evaluator(false);
    // The free name comes before the taken one on purpose. A registration that stored names while
    // still checking them would leave "foo" behind, and the call that follows would then give 1
    // instead of an error.
    EXPECT_EQ(evaluator.registerFunction(constant({"foo", "sin"}, 1)),
              FunctionRegistrationError::functionAlreadyExists("sin"));
    EXPECT_EQ(callOutcome(evaluator, "foo"), "error unknownFunction(foo) 0..1");
    // Names that normalize alike collapse into one.
    EXPECT_FALSE(evaluator.registerFunction(constant({"Twice", "twice", "TWICE"}, 2)));
    // All three spellings lowercase to "twice", so they must not be taken for a clash with each
    // other, and a fourth spelling has to find the same entry.
    EXPECT_EQ(callOutcome(evaluator, "tWiCe"), "2");
}

TEST(FunctionSet, AliasesJoinTheirFunction) {
    Evaluator evaluator(false);
    // The new name comes first and the function it should join second.
    EXPECT_FALSE(evaluator.registerAlias("plus", "add"));
    EXPECT_EQ(outcomeText(evaluateParsed("plus(2, 3)", evaluator)), "5");
    EXPECT_EQ(evaluator.registerAlias("plus", "add"), FunctionRegistrationError::functionAlreadyExists("plus"));
    // Already bound, even to the very function named.
    EXPECT_EQ(evaluator.registerAlias("Add", "add"), FunctionRegistrationError::functionAlreadyExists("Add"));
    // The error names the missing target, not the alias. The failed attempt must also leave "x"
    // unbound, which the next call checks.
    EXPECT_EQ(evaluator.registerAlias("x", "nosuch"), FunctionRegistrationError::functionDoesNotExist("nosuch"));
    EXPECT_EQ(callOutcome(evaluator, "x"), "error unknownFunction(x) 0..1");
    // Case is ignored on both sides: "SUM" finds the function sum, and the alias given as "Sum2"
    // is later called as "sum2", where 1 + 2 + 3 gives 6.
    EXPECT_FALSE(evaluator.registerAlias("Sum2", "SUM"));
    EXPECT_EQ(outcomeText(evaluateParsed("sum2(1, 2, 3)", evaluator)), "6");
}

TEST(FunctionSet, NamesCompareUnderCanonicalEquivalence) {
    for (const bool caseSensitive : {false, true}) {
        Evaluator evaluator(caseSensitive);
        // This spelling has one code point for the accented letter, while the next call uses a
        // plain e followed by a combining accent. Case sensitivity must make no difference to
        // their being equal, hence the loop over both modes.
        EXPECT_FALSE(evaluator.registerFunction(constant({"caf\u00E9"}, 7)));
        EXPECT_EQ(callOutcome(evaluator, "cafe\u0301"), "7");
        // The refused name is passed in its decomposed spelling while the expected error has the
        // composed one, so the errors must compare equal across the two.
        EXPECT_EQ(evaluator.registerFunction(constant({"cafe\u0301"}, 8)),
                  FunctionRegistrationError::functionAlreadyExists("caf\u00E9"));
    }
}

TEST(FunctionSet, EvaluatorCopiesShareTheirSet) {
    Evaluator original(false);
    // The copy is taken before anything is registered. Finding the probe through it therefore
    // shows a shared set and not one duplicated along with its contents.
    const Evaluator copy = original;
    EXPECT_FALSE(original.registerFunction(constant({"sharedprobe"}, 3)));
    EXPECT_EQ(callOutcome(copy, "sharedprobe"), "3");
    // A newly built evaluator has a set of its own and must not see the probe.
    EXPECT_EQ(callOutcome(Evaluator(false), "sharedprobe"), "error unknownFunction(sharedprobe) 0..1");

    // This registration outlives the statement, as the next lookup through defaultEvaluator()
    // shows. The name must therefore stay clear of those that other tests in the same process use.
    EXPECT_FALSE(Evaluator::defaultEvaluator().registerFunction(constant({"defaultsetprobe"}, 9)));
    EXPECT_EQ(callOutcome(Evaluator::defaultEvaluator(), "DefaultSetProbe"), "9");
    EXPECT_EQ(Evaluator::defaultEvaluator().functionSet(), Evaluator::defaultEvaluator().functionSet());
}

TEST(FunctionSet, CallerFunctionsEvaluateTheirArgumentsAsTheyChoose) {
    Evaluator evaluator(false);
    // On demand: only the first argument is looked at.
    EXPECT_FALSE(evaluator.registerFunction(Function("first", [](const EvaluationState& state) -> Either<double> {
        // Only argument 0 is ever evaluated, so in first(2, 1/0) the division never runs and the
        // result is 2.
        return state.evaluator.evaluate(*state.arguments.at(0), state.substitutions);
    })));
    // With a count rule and every value computed before the call.
    EXPECT_FALSE(
        evaluator.registerFunction(Function({"hypot"}, ArgumentCount::exactly(2), Function::ArgumentUse::allFirst,
                                            [](const EvaluationState& state) -> Either<double> {
                                                const Either<double> a = state.argumentValue(0);
                                                const Either<double> b = state.argumentValue(1);
                                                // When both values fail, the error of the first
                                                // argument wins.
                                                if (!a || !b) return !a ? a : b;
                                                return std::hypot(a.value(), b.value());
                                            })));
    // Asking past the last argument is an error, not a crash.
    EXPECT_FALSE(evaluator.registerFunction(
        Function("beyond", [](const EvaluationState& state) { return state.argumentValue(5); })));
    EXPECT_EQ(outcomeText(evaluateParsed("first(2, 1/0)", evaluator)), "2");
    EXPECT_EQ(outcomeText(evaluateParsed("hypot(3, 4)", evaluator)), "5");
    // One argument breaks the rule of exactly two, and the error covers the whole call, which is
    // eight characters long.
    EXPECT_EQ(outcomeText(evaluateParsed("hypot(3)", evaluator)), "error invalidArguments 0..8");
    // Both arguments would fail, but the first is reported. Its range 6..9 is that of 1/0 alone,
    // since "hypot(" takes up positions 0 to 5.
    EXPECT_EQ(outcomeText(evaluateParsed("hypot(1/0, $x)", evaluator)), "error divideByZero 6..9");
    EXPECT_EQ(outcomeText(evaluateParsed("beyond(1)", evaluator)), "error invalidArguments 0..9");
}

}  // namespace
}  // namespace zentaro::engine
