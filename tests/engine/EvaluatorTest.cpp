// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EvaluationNesting.h"
#include "engine/EvaluationState.h"
#include "engine/Evaluator.h"
#include "engine/ExpressionSubstitution.h"
#include "engine/TextEvaluation.h"
#include "tests/engine/EvaluationTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace zentaro::engine {
namespace {

using testing::evaluateParsed;
using testing::leftChain;
using testing::outcomeText;
using testing::parsed;

// Evaluates texts and hand-built trees and compares each outcome as one string, either a number or
// an error with its kind, name and range, so one comparison covers value and position alike. Small
// hook classes stand in for overriders and resolvers and record what they were asked. Deep and
// long inputs probe the explicit stacks and the bound on nesting. The closing test draws random
// trees from a fixed seed and holds the evaluator to a plain recursive reading of the same trees,
// bit for bit.
std::string evaluated(std::string_view text, const SubstitutionMap& substitutions = SubstitutionMap::none(),
                      const Evaluator& evaluator = Evaluator::defaultEvaluator()) {
    return outcomeText(evaluateParsed(text, evaluator, substitutions));
}

TEST(Evaluator, UnknownVariableCarriesItsNameAndRange) {
    EXPECT_EQ(evaluated("$x"), "error unknownVariable(x) 0..2");
    // The range takes in the dollar sign: it sits at offset 4 and nine letters follow, so the
    // variable ends at 14.
    EXPECT_EQ(evaluated("1 + $long_name"), "error unknownVariable(long_name) 4..14");
}

TEST(Evaluator, EverySubstitutionKindSuppliesAValue) {
    // Number, integer, text and parsed tree must be interchangeable: each stands for 2, so the sum
    // is 5 whichever kind the map holds.
    for (const SubstitutionPtr& two : {numberSubstitution(2), integerSubstitution(2), textSubstitution("1+1"),
                                       expressionSubstitution(parsed("1+1"))}) {
        EXPECT_EQ(evaluated("$x + 3", {{"x", two}}), "5");
    }
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; it rounds to the even neighbour,
    // so the integer loses its last unit on the way to a value.
    EXPECT_EQ(evaluated("$x", {{"x", integerSubstitution(9007199254740993)}}), "9007199254740992");
}

TEST(Evaluator, SubstitutionKeysCompareExactlyUpToCanonicalEquivalence) {
    EXPECT_EQ(evaluated("$x", {{"X", numberSubstitution(2)}}), "error unknownVariable(x) 0..2");
    // The composed letter and the letter followed by a combining accent are different bytes but
    // canonically equivalent, so either spelling finds the other. Case is not folded, as the X and
    // x above show.
    EXPECT_EQ(evaluated("$caf\u00E9", {{"cafe\u0301", numberSubstitution(3)}}), "3");
    EXPECT_EQ(evaluated("$cafe\u0301", {{"caf\u00E9", numberSubstitution(4)}}), "4");
}

TEST(Evaluator, SubstitutionsAreEvaluatedWithTheSameMap) {
    // The text for x names y, which is looked up in the map the outer expression was given: $x
    // leads to $y and then to 4.
    EXPECT_EQ(evaluated("$x", {{"x", textSubstitution("$y")}, {"y", numberSubstitution(4)}}), "4");
    // One entry used twice, one after the other, is no cycle.
    EXPECT_EQ(evaluated("$x", {{"x", textSubstitution("$y + $y")}, {"y", textSubstitution("2")}}), "4");
    // Errors inside a substitution carry the substitution's own positions.
    EXPECT_EQ(evaluated("1 + $x", {{"x", textSubstitution("2/0")}}), "error divideByZero 0..3");
    // A text that does not parse surfaces as the result of the evaluation, with the parser's own
    // error and the operator's place inside "2+".
    EXPECT_EQ(evaluated("$x", {{"x", textSubstitution("2+")}}), "error missingRightOperand(add) 1..2");
}

TEST(Evaluator, SubstitutionCyclesEndWithAnError) {
    struct Case {
        SubstitutionMap map;
        const char* text;
        const char* expected;
    };
    // The error names the variable that closes the cycle and points into the text where it was
    // met. For "1+$x" that is 0..2 inside y's text, not 2..4 in the outer one; in the l_if text
    // the second $x starts at 11.
    const std::vector<Case> cases{
        {{{"x", textSubstitution("$x")}}, "$x", "error unknownVariable(x) 0..2"},
        {{{"x", textSubstitution("$y")}, {"y", textSubstitution("$x")}}, "1+$x", "error unknownVariable(x) 0..2"},
        {{{"x", expressionSubstitution(parsed("$x + 1"))}}, "$x", "error unknownVariable(x) 0..2"},
        {{{"x", textSubstitution("l_if(0, 1, $x)")}}, "$x", "error unknownVariable(x) 11..13"},
        // A lazy branch that is never taken does not close the cycle.
        {{{"x", textSubstitution("l_if(1, 5, $x)")}}, "$x", "5"},
    };
    for (const Case& c : cases) EXPECT_EQ(evaluated(c.text, c.map), c.expected) << c.text;
}

TEST(Evaluator, CaseRuleDecidesFunctionLookup) {
    EXPECT_EQ(evaluated("SIN(0)"), "0");
    const Evaluator sensitive(true);
    EXPECT_EQ(evaluated("SIN(0)", SubstitutionMap::none(), sensitive), "error unknownFunction(SIN) 0..6");
    // The juxtaposed "2pi" becomes a call named implicitMultiply, which the case-sensitive lookup
    // does not find, so the error spans the whole text. Written with a star, the same product goes
    // through multiply and evaluates.
    EXPECT_EQ(evaluated("2pi", SubstitutionMap::none(), sensitive), "error unknownFunction(implicitMultiply) 0..3");
    EXPECT_EQ(evaluated("2*pi", SubstitutionMap::none(), sensitive), "6.283185307179586");
}

// Answers for one name with a fixed outcome and counts every question.
class NameOverrider : public FunctionOverrider {
public:
    NameOverrider(std::string name, Either<std::optional<double>> answer)
        : name_(std::move(name)), answer_(std::move(answer)) {}
    // The answer has three forms: an error ends the evaluation, a number replaces the function's
    // result, and an empty optional leaves the function to the evaluator. Names other than the
    // chosen one get the empty form, but they are counted too.
    Either<std::optional<double>> valueOverriding(std::string_view functionName, const EvaluationState&) override {
        ++questions;
        if (functionName == name_) return answer_;
        return std::optional<double>();
    }
    // Public so that a test can read it through the shared pointer it keeps after handing the
    // overrider to an evaluator.
    int questions = 0;

private:
    std::string name_;
    Either<std::optional<double>> answer_;
};

TEST(Evaluator, OverriderIsAskedFirst) {
    struct Case {
        Either<std::optional<double>> answer;
        const char* expected;
    };
    // With 42 for sin the sum is 43; with no answer the built-in sin(0) gives 0 and the sum is 1;
    // an error comes back with its own range 7..8 rather than that of the call.
    const std::vector<Case> cases{
        {std::optional<double>(42), "43"},
        {std::optional<double>(), "1"},
        {MathParserError(MathParserError::Kind::invalidArguments, {7, 8}), "error invalidArguments 7..8"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so the hook set here does not stay on the default evaluator.
        Evaluator evaluator = Evaluator::defaultEvaluator();
        auto overrider = std::make_shared<NameOverrider>("sin", c.answer);
        evaluator.functionOverrider = overrider;
        EXPECT_EQ(evaluated("sin(0) + 1", SubstitutionMap::none(), evaluator), c.expected);
        // The outer function is asked before its arguments are evaluated, so the count is 2 even
        // when the answer for sin is an error.
        EXPECT_EQ(overrider->questions, 2);  // add, then sin
    }
}

// One object serves both hooks and keeps the names in the order asked, so a test can tell which
// lookups reached it and which were settled earlier.
class RecordingResolver : public FunctionResolver, public VariableResolver {
public:
    // Gives "foo" its argument count, fails for "fails" with the range of the call being
    // evaluated, and leaves other names unknown by returning an empty optional.
    Either<std::optional<double>> valueForUnknownFunction(std::string_view name,
                                                          const EvaluationState& state) override {
        functions.emplace_back(name);
        if (name == "fails") return MathParserError(MathParserError::Kind::invalidArguments, state.expressionRange);
        if (name == "foo") return std::optional<double>(static_cast<double>(state.arguments.size()));
        return std::optional<double>();
    }
    std::optional<double> valueForUnknownVariable(std::string_view name) override {
        variables.emplace_back(name);
        if (name == "known") return 10;
        return std::nullopt;
    }
    std::vector<std::string> functions;
    std::vector<std::string> variables;
};

TEST(Evaluator, ResolversAnswerOnlyForWhatIsUnknown) {
    Evaluator evaluator = Evaluator::defaultEvaluator();
    auto resolver = std::make_shared<RecordingResolver>();
    evaluator.functionResolver = resolver;
    evaluator.variableResolver = resolver;
    // Foo has two arguments and so gives 2, sin(0) gives 0 and $known gives 10: 12 in all.
    EXPECT_EQ(evaluated("Foo(1, 2) + sin(0) + $known", {{"x", numberSubstitution(1)}}, evaluator), "12");
    // The name arrives in lower case although the text says Foo, and sin is missing from the list
    // because the evaluator knows it.
    EXPECT_EQ(resolver->functions, std::vector<std::string>{"foo"});
    EXPECT_EQ(resolver->variables, std::vector<std::string>{"known"});
    // x comes from the map, so y is the one put to the resolver; its empty answer turns into the
    // usual error at y's own range.
    EXPECT_EQ(evaluated("$x + $y", {{"x", numberSubstitution(1)}}, evaluator), "error unknownVariable(y) 5..7");
    EXPECT_EQ(evaluated("bar(1)", SubstitutionMap::none(), evaluator), "error unknownFunction(bar) 0..6");
    EXPECT_EQ(evaluated("fails(1)", SubstitutionMap::none(), evaluator), "error invalidArguments 0..8");
    EXPECT_EQ(resolver->variables.back(), "y");
}

TEST(Evaluator, NumberNodeTouchesNeitherSetNorHooks) {
    Evaluator evaluator = Evaluator::defaultEvaluator();
    auto overrider = std::make_shared<NameOverrider>("none", std::optional<double>());
    evaluator.functionOverrider = overrider;
    const Either<double> value = evaluator.evaluate(*Expression::number(2.5, {0, 3}));
    // The value may be read only after success is established, hence an assertion that leaves the
    // test on failure.
    ASSERT_TRUE(value);
    EXPECT_EQ(value.value(), 2.5);
    EXPECT_EQ(overrider->questions, 0);
}

// Deep trees are evaluated with explicit stacks: no depth exhausts the call stack.
TEST(Evaluator, DeepTreesEvaluateWithoutRecursion) {
    constexpr std::size_t depth = 1'000'000;
    EXPECT_EQ(outcomeText(Evaluator::defaultEvaluator().evaluate(*leftChain("add", depth, 1))), "1000001");

    ExpressionPtr right = Expression::variable("x", {0, 2});
    ExpressionPtr negated = Expression::number(3, {0, 1});
    // Both trees grow from the leaf outwards: one leans to the right with $x at the bottom, the
    // other is a million negations around 3. Each step makes the former root an argument of the
    // new one.
    for (std::size_t i = 0; i < depth; ++i) {
        right = Expression::function("add", {Expression::number(1, {0, 1}), right}, {0, 1});
        negated = Expression::function("negate", {negated}, {0, 1});
    }
    // A million ones plus the 0.5 at the bottom give 1000000.5.
    EXPECT_EQ(outcomeText(Evaluator::defaultEvaluator().evaluate(*right, {{"x", numberSubstitution(0.5)}})),
              "1000000.5");
    // The number of negations is even, so the signs cancel and 3 remains.
    EXPECT_EQ(outcomeText(Evaluator::defaultEvaluator().evaluate(*negated)), "3");
    // The deepest, leftmost error is the one reported.
    EXPECT_EQ(outcomeText(Evaluator::defaultEvaluator().evaluate(*right)), "error unknownVariable(x) 0..2");
}

TEST(Evaluator, LongTextsEvaluate) {
    std::string sum = "1";
    for (int i = 0; i < 999'999; ++i) sum += "+1";
    EXPECT_EQ(evaluated(sum), "1000000");
    // Parentheses add no nodes to the tree, so this text strains the parser's grouping, while the
    // evaluator sees a single number.
    const std::string nested = std::string(1'000'000, '(') + "2" + std::string(1'000'000, ')');
    EXPECT_EQ(evaluated(nested), "2");
}

// Lazy functions nest through the evaluator itself; far beyond any real expression that ends with an error.
TEST(Evaluator, NestingThroughLazyFunctionsIsBounded) {
    const auto nestedIf = [](std::size_t depth) {
        ExpressionPtr tree = Expression::number(7, {0, 1});
        // The test precedes the decrement, so the body sees depth - 1 down to 0 and the unsigned
        // index never wraps there. The outermost call is built last and gets range 0..1, which
        // makes the start of each range its nesting level.
        for (std::size_t i = depth; i-- > 0;) {
            const auto at = static_cast<std::int64_t>(i);
            tree = Expression::function(
                "l_if", {Expression::number(1, {at, at + 1}), tree, Expression::number(0, {at, at + 1})}, {at, at + 1});
        }
        return tree;
    };
    EXPECT_EQ(outcomeText(Evaluator::defaultEvaluator().evaluate(*nestedIf(NestingGuard::limit - 1))), "7");
    // The call met at the bound is where the error points.
    const std::string bound = std::to_string(NestingGuard::limit);
    // With ranges numbered by level, the error range names the exact call at which evaluation
    // stopped: the one at level NestingGuard::limit, far above the innermost.
    EXPECT_EQ(outcomeText(Evaluator::defaultEvaluator().evaluate(*nestedIf(100'000))),
              "error invalidArguments " + bound + ".." + std::to_string(NestingGuard::limit + 1));

    // The same nesting reached through the parser. Positions now depend on the text, so the kind
    // alone is compared.
    std::string text;
    for (int i = 0; i < 100'000; ++i) text += "l_if(1, ";
    text += "7";
    for (int i = 0; i < 100'000; ++i) text += ", 0)";
    const Either<double> value = evaluateParsed(text, Evaluator::defaultEvaluator());
    ASSERT_FALSE(value);
    EXPECT_EQ(value.error().kind(), MathParserError::Kind::invalidArguments);
}

TEST(Evaluator, LongSubstitutionChainsAreBounded) {
    SubstitutionMap chain;
    // Each name stands for a text that refers to the next, so $v0 needs 5000 nested text
    // evaluations before it reaches the number at v5000. That is no cycle, yet it runs into the
    // bound; $v4900 needs 100 and succeeds.
    for (int i = 0; i < 5000; ++i) chain.set("v" + std::to_string(i), textSubstitution("$v" + std::to_string(i + 1)));
    chain.set("v5000", numberSubstitution(1));
    const Either<double> value = evaluateParsed("$v0", Evaluator::defaultEvaluator(), chain);
    ASSERT_FALSE(value);
    EXPECT_EQ(value.error().kind(), MathParserError::Kind::invalidArguments);
    EXPECT_EQ(evaluated("$v4900", chain), "1");
}

// The plain recursive reading of evaluation, for a handful of functions, to hold the explicit stacks to.
Either<double> recursiveValue(const Expression& node, const SubstitutionMap& substitutions) {
    const ExpressionKind& kind = node.kind();
    if (kind.isNumber()) return kind.numberValue();
    if (kind.isVariable()) {
        const Substitution* substitution = substitutions.find(kind.name());
        if (!substitution) return MathParserError::unknownVariable(kind.name(), node.range());
        // The result is dereferenced unchecked, so the map given here must hold number
        // substitutions.
        return *substitution->number();
    }
    const std::string& name = kind.name();
    const std::vector<ExpressionPtr>& arguments = kind.arguments();
    const auto count = [&](std::size_t low, std::size_t high) {
        return arguments.size() >= low && arguments.size() <= high;
    };
    const auto invalid = [&] { return MathParserError(MathParserError::Kind::invalidArguments, node.range()); };
    const auto argument = [&](std::size_t i) { return recursiveValue(*arguments[i], substitutions); };
    if (name == "add" || name == "subtract" || name == "multiply" || name == "divide" || name == "mod") {
        if (!count(2, 2)) return invalid();
        const Either<double> a = argument(0);
        if (!a) return a;
        const Either<double> b = argument(1);
        if (!b) return b;
        if (name == "add") return a.value() + b.value();
        if (name == "subtract") return a.value() - b.value();
        if (name == "multiply") return a.value() * b.value();
        // A zero divisor gives NaN here and no error, unlike divide below.
        if (name == "mod") return std::fmod(a.value(), b.value());
        // Tested after both operands have succeeded, so an error in either one comes before
        // divideByZero. Negative zero compares equal to 0 and is caught too.
        if (b.value() == 0) return MathParserError(MathParserError::Kind::divideByZero, node.range());
        return a.value() / b.value();
    }
    if (name == "negate" || name == "sqrt" || name == "percent") {
        if (!count(1, 1)) return invalid();
        const Either<double> x = argument(0);
        if (!x) return x;
        if (name == "negate") return -x.value();
        if (name == "sqrt") return std::sqrt(x.value());
        // The node is held as a reference, so its shared pointer is fetched through its argument's
        // parent link; one more step up gives the surrounding call.
        const ExpressionPtr call = arguments[0]->parent();
        const ExpressionPtr context = call ? call->parent() : nullptr;
        // As the second operand of add or subtract, a percentage is taken of the first: 200 + 10%
        // adds 10 / 100 * 200 = 20. Pointers are compared, so an equal percent call in another
        // position does not qualify.
        if (context && (context->kind().name() == "add" || context->kind().name() == "subtract") &&
            context->kind().arguments().size() >= 2 && context->kind().arguments()[1] == call) {
            const Either<double> base = recursiveValue(*context->kind().arguments()[0], substitutions);
            if (!base) return base;
            return x.value() / 100 * base.value();
        }
        return x.value() / 100;
    }
    if (name == "l_if") {
        if (!count(3, 3)) return invalid();
        const Either<double> condition = argument(0);
        if (!condition) return condition;
        // The branch not chosen is left unread, so its errors do not show. NaN differs from 0 and
        // picks the first branch.
        return argument(condition.value() != 0 ? 1 : 2);
    }
    // Counts without evaluating, so an unknown variable among the arguments causes no error.
    if (name == "count") return static_cast<double>(arguments.size());
    if (name == "max") {
        if (!count(1, SIZE_MAX)) return invalid();
        Either<double> current = argument(0);
        if (!current) return current;
        for (std::size_t i = 1; i < arguments.size(); ++i) {
            const Either<double> value = argument(i);
            if (!value) return value;
            // On a tie the later value wins, which shows in the bits: max(0.0, -0.0) gives -0.0. A
            // NaN in first place stays, since comparisons with it are false, and a later NaN is
            // passed over for the same reason.
            if (current.value() <= value.value()) current = value;
        }
        return current;
    }
    return MathParserError::unknownFunction(name, node.range());
}

// Random trees over those functions, with wrong argument counts, unknown names and variables, and zero divisors.
class TreeMaker {
public:
    explicit TreeMaker(unsigned seed) : random_(seed) {}

    ExpressionPtr make(int depth) {
        // The counter is taken before the children are made, so nodes are numbered from parent to
        // child, left to right, and an error range identifies one node.
        const CharacterRange range{next_, next_ + 1};
        ++next_;
        // Depth 0 forces a leaf and so ends the recursion; above that, one draw in four also ends
        // in a leaf, which varies the shapes.
        if (depth == 0 || pick(4) == 0) {
            switch (pick(4)) {
            case 0:
                return Expression::variable(pick(3) == 0 ? "y" : "x", range);
            default:
                // Zero supplies the zero divisors, and -3 under sqrt gives NaN.
                return Expression::number(std::array{0.0, 1.0, 2.0, -3.0, 0.5}[pick(5)], range);
            }
        }
        static const std::array<std::pair<const char*, std::size_t>, 11> functions{{
            {"add", 2},
            {"subtract", 2},
            {"multiply", 2},
            {"divide", 2},
            {"mod", 2},
            {"negate", 1},
            {"sqrt", 1},
            {"percent", 1},
            {"l_if", 3},
            {"count", 2},
            {"max", 3},
        }};
        auto [name, arity] = functions[pick(functions.size())];
        std::string chosen = pick(25) == 0 ? "nosuch" : name;
        // About one call in twelve gets one argument too many or too few. The -1 is converted to
        // the unsigned type and wraps, so 2 becomes 1 as intended.
        if (pick(12) == 0) arity = arity == 0 ? 1 : arity + (pick(2) == 0 ? 1 : -1);
        std::vector<ExpressionPtr> arguments;
        for (std::size_t i = 0; i < arity; ++i) arguments.push_back(make(depth - 1));
        return Expression::function(chosen, std::move(arguments), range);
    }

private:
    // Draws from 0 to n - 1 inclusive; n must be at least 1, or the upper end would wrap.
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

    // The generator's sequence is fixed by the standard, but the distribution's mapping is not, so
    // another standard library may grow other trees from the same seed.
    std::mt19937 random_;
    std::int64_t next_ = 0;
};

// Comparing bits tells 0.0 from -0.0 and catches a difference in the last digit. NaNs are folded
// into one word because their sign and payload may differ between equally valid computations.
std::string bitExactOutcome(const Either<double>& result) {
    if (!result) return outcomeText(result);
    if (std::isnan(result.value())) return "nan";
    std::uint64_t bits;
    std::memcpy(&bits, &result.value(), sizeof bits);
    return std::to_string(bits);
}

TEST(Evaluator, ExplicitStacksGiveTheValuesAndErrorsOfTheRecursiveReading) {
    const SubstitutionMap substitutions{{"x", numberSubstitution(2)}};
    Evaluator withOverrider = Evaluator::defaultEvaluator();
    // This overrider has no answer for any name, so it must change no result; it puts the
    // evaluator through the path that asks before each function.
    withOverrider.functionOverrider = std::make_shared<NameOverrider>("none", std::optional<double>());
    TreeMaker maker(1215);
    int errors = 0;
    for (int i = 0; i < 3000; ++i) {
        const ExpressionPtr tree = maker.make(7);
        const std::string expected = bitExactOutcome(recursiveValue(*tree, substitutions));
        errors += expected.starts_with("error") ? 1 : 0;
        EXPECT_EQ(bitExactOutcome(Evaluator::defaultEvaluator().evaluate(*tree, substitutions)), expected)
            << tree->description();
        EXPECT_EQ(bitExactOutcome(withOverrider.evaluate(*tree, substitutions)), expected) << tree->description();
    }
    // Both outcomes are well represented.
    EXPECT_GT(errors, 300);
    EXPECT_LT(errors, 2700);
}

}  // namespace
}  // namespace zentaro::engine
