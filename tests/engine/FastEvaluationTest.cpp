// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EvaluationState.h"
#include "engine/QuickTextEvaluation.h"
#include "engine/TextEvaluation.h"
#include "tests/engine/EvaluationTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace zentaro::engine {
namespace {

using testing::exactText;
using testing::outcomeText;
using testing::randomText;

// Parsing the text and walking the tree: what the quick reading must agree with.
Either<double> plainOutcome(std::string_view text, const Evaluator& evaluator,
                            const SubstitutionMap& substitutions = SubstitutionMap::none()) {
    const Either<ExpressionPtr> tree = parseExpression(text);
    if (!tree) return tree.error();
    return evaluator.evaluate(*tree.value(), substitutions);
}

struct QuickCase {
    const char* text;
    const char* value;  // null: left to the full path
};

void PrintTo(const QuickCase& quickCase, std::ostream* out) { *out << '"' << quickCase.text << '"'; }

class QuickText : public ::testing::TestWithParam<QuickCase> {};

TEST_P(QuickText, GivesTheFullPathsValueOrLeavesTheText) {
    const Evaluator evaluator = Evaluator::defaultEvaluator();
    const std::optional<double> quick = QuickTextEvaluation::value(GetParam().text, evaluator);
    if (!GetParam().value) {
        EXPECT_FALSE(quick) << GetParam().text;
        return;
    }
    ASSERT_TRUE(quick) << GetParam().text;
    EXPECT_EQ(outcomeText(*quick), GetParam().value);
    EXPECT_EQ(exactText(*quick), exactText(plainOutcome(GetParam().text, evaluator)));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QuickText,
    ::testing::Values(
        QuickCase{"1234.5*6-7+8", "7408"}, QuickCase{"2*(3+4)^2-sqrt(9)", "95"}, QuickCase{"2(3+4)", "14"},
        QuickCase{"2pi", "6.283185307179586"}, QuickCase{"pi 2", "6.283185307179586"}, QuickCase{"-2^2", "-4"},
        QuickCase{"2^-3^2", "0.001953125"}, QuickCase{"3!2", "12"}, QuickCase{"max(1,2,3)", "3"},
        QuickCase{"max(1,)", "1"}, QuickCase{"7%3", "1"}, QuickCase{"SIN(0)+Cos(0)", "1"}, QuickCase{"((((5))))", "5"},
        QuickCase{"+-+2", "-2"}, QuickCase{"1\r\n+\t2", "3"}, QuickCase{"5.e1", "50"}, QuickCase{"1e400", "inf"},
        QuickCase{"2e", "5.43656365691809"}, QuickCase{"average(1,2,3,4)", "2.5"}, QuickCase{"2\u00D73\u00F74", "1.5"},
        QuickCase{"\u2212\u221A4\u2212\u221B8", "-4"}, QuickCase{"1e\u22122", "0.01"},
        QuickCase{"pi\u00D72", "6.283185307179586"}, QuickCase{"180\u00B0", "3.141592653589793"},
        QuickCase{"1\u00A0+1", "2"},
        // Numerals read from their bytes, and those just past what that reading takes on.
        QuickCase{"  7 +  8 ", "15"}, QuickCase{"0.123456789012345", "0.123456789012345"},
        QuickCase{"0.1234567890123456", "0.1234567890123456"}, QuickCase{"123456789012345.5", "123456789012345.5"},
        QuickCase{"1.5E2", "150"}, QuickCase{"2.5e-3", "0.0025"}, QuickCase{"007.50", "7.5"},
        // Names told apart by their last letter, read whole and at the text's end.
        QuickCase{"tan(1)+tau", "7.840593031834489"}, QuickCase{"tau+tan(1)", "7.840593031834489"},
        QuickCase{"sinh(1)-sin(1)", "0.3337302088359049"},
        // Left to the full path: errors, variables, quotes, other bases, functions it cannot vouch for.
        QuickCase{"1/0", nullptr}, QuickCase{"2+", nullptr}, QuickCase{"", nullptr}, QuickCase{"(1,2)", nullptr},
        QuickCase{"$x", nullptr}, QuickCase{"\"x\"", nullptr}, QuickCase{"0x10", nullptr}, QuickCase{"0o17", nullptr},
        QuickCase{"random()", nullptr}, QuickCase{"percent(5)", nullptr}, QuickCase{"l_if(1,2,3)", nullptr},
        QuickCase{"count(1,2)", nullptr}, QuickCase{"nosuch(1)", nullptr}, QuickCase{"sqrt(1,2)", nullptr},
        QuickCase{"2\u00D7\u0301"
                  "3",
                  nullptr},
        // A mark that joins the digit before it, met only after that digit was read.
        QuickCase{"12\u0301+3", nullptr}, QuickCase{".", nullptr}, QuickCase{"*2", nullptr}));

// Generated texts: whenever the quick reading gives a value it is the full path's, bit for bit; and the
// one-shot entry gives exactly the full path's value or error.
TEST(QuickTextEvaluation, AgreesWithParsingAndEvaluatingOnGeneratedTexts) {
    std::mt19937 random(2024);
    Evaluator degrees = Evaluator::defaultEvaluator();
    degrees.angleMeasurementMode = Evaluator::AngleMode::degrees;
    int quickValues = 0;
    for (int i = 0; i < 60000; ++i) {
        const std::string text = randomText(random);
        const Evaluator& evaluator = i % 2 == 0 ? degrees : Evaluator::defaultEvaluator();
        // Random numbers draw on shared state: each side starts from the same seed.
        srand48(i);
        const Either<double> plain = plainOutcome(text, evaluator);
        srand48(i);
        if (const std::optional<double> quick = QuickTextEvaluation::value(text, evaluator)) {
            ++quickValues;
            ASSERT_EQ(exactText(*quick), exactText(plain)) << text;
        }
        srand48(i);
        ASSERT_EQ(exactText(evaluate(text, evaluator)), exactText(plain)) << text;
    }
    EXPECT_GT(quickValues, 500);  // the quick reading is actually taken
}

// A well-formed calculation of numbers, operators, parentheses and calls, `depth` levels deep at most.
std::string wellFormedText(std::mt19937& random, int depth) {
    static const std::array<const char*, 8> operators{"+", "-", "*", "/", "^", "%", " ", ""};
    static const std::array<const char*, 9> functions{"sin", "max", "sqrt", "abs", "min", "floor", "ln", "sum", "exp"};
    const auto pick = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    std::string text;
    const std::size_t terms = 1 + pick(4);
    for (std::size_t i = 0; i < terms; ++i) {
        if (i > 0) text += operators[pick(operators.size())];
        if (pick(4) == 0) text += "-";
        switch (depth > 0 ? pick(5) : pick(2)) {
        case 0:
            text += std::to_string(pick(20));
            break;
        case 1:
            text += std::to_string(pick(1000)) + "." + std::to_string(pick(100));
            break;
        case 2:
            text += "(" + wellFormedText(random, depth - 1) + ")";
            break;
        case 3: {
            text += functions[pick(functions.size())];
            text += "(" + wellFormedText(random, depth - 1);
            if (pick(2) == 0) text += "," + wellFormedText(random, depth - 1);
            text += ")";
            break;
        }
        default:
            text += pick(2) == 0 ? "pi" : "e";
            break;
        }
        if (pick(6) == 0) text += "!";
    }
    return text;
}

TEST(QuickTextEvaluation, AgreesWithParsingAndEvaluatingOnWellFormedTexts) {
    std::mt19937 random(99);
    int quickValues = 0;
    int plainValues = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = wellFormedText(random, 3);
        const Either<double> plain = plainOutcome(text, Evaluator::defaultEvaluator());
        plainValues += plain ? 1 : 0;
        if (const std::optional<double> quick = QuickTextEvaluation::value(text, Evaluator::defaultEvaluator())) {
            ++quickValues;
            ASSERT_EQ(exactText(*quick), exactText(plain)) << text;
        }
    }
    // Every text that evaluates without an error is read quickly.
    EXPECT_EQ(quickValues, plainValues);
    EXPECT_GT(quickValues, 10000);
}

// A long flat calculation: many operators of every level in one group, with prefix and postfix operators
// between them, as a pasted text has.
std::string flatText(std::mt19937& random, std::size_t terms) {
    static const std::array<const char*, 12> operators{"+", "-",      "*",      "/",      "^",  "%",
                                                       " ", "\u00D7", "\u00F7", "\u2212", "+-", "*-"};
    static const std::array<const char*, 6> prefixes{"", "", "", "-", "\u221A", "--"};
    static const std::array<const char*, 5> postfixes{"", "", "", "!", "\u00B0"};
    const auto pick = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    std::string text;
    for (std::size_t i = 0; i < terms; ++i) {
        if (i > 0) text += operators[pick(operators.size())];
        text += prefixes[pick(prefixes.size())];
        text += pick(3) == 0 ? "(" + std::to_string(1 + pick(9)) + "+1)" : std::to_string(1 + pick(9));
        text += postfixes[pick(postfixes.size())];
    }
    return text;
}

// Long groups are worked off while they are read: the values stay those of reducing the whole group at once.
TEST(QuickTextEvaluation, AgreesWithParsingAndEvaluatingOnLongFlatGroups) {
    std::mt19937 random(5);
    int quickValues = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string text = flatText(random, 2 + static_cast<std::size_t>(i % 60));
        const Either<double> plain = plainOutcome(text, Evaluator::defaultEvaluator());
        if (const std::optional<double> quick = QuickTextEvaluation::value(text, Evaluator::defaultEvaluator())) {
            ++quickValues;
            ASSERT_EQ(exactText(*quick), exactText(plain)) << text;
        } else {
            ASSERT_FALSE(plain.hasValue() && std::isfinite(plain.value())) << text;
        }
    }
    EXPECT_GT(quickValues, 1000);
}

// Operators added to the process-wide set may share a level with others of another associativity or arity;
// there the reduction's own order decides, and the quick reading must keep to it. The set is changed in a
// child process so that no other test sees it.
// Adds operators that share levels with others of another associativity or arity to the process-wide set,
// then compares the quick reading with the full path on texts that use them: 0 when they agree.
int compareOnLevelsThatMixAssociativities() {
    OperatorSet& set = *OperatorSet::defaultSet();
    const auto add = [&](const char* function, Operator::Arity arity, const char* token, BuiltInOperator level) {
        set.addOperator(std::make_shared<Operator>(function, arity, Operator::Associativity::right,
                                                   std::vector<std::string>{token}),
                        OperatorSet::Relation::equalTo, Operator(level));
    };
    add("pow", Operator::Arity::binary, "@", BuiltInOperator::add);
    add("subtract", Operator::Arity::binary, "~", BuiltInOperator::multiply);
    add("negate", Operator::Arity::unary, "#", BuiltInOperator::minus);
    std::mt19937 random(11);
    static const std::array<const char*, 6> operators{"+", "-", "*", "/", "@", "~"};
    int quickValues = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string text = "2";
        const int terms = 2 + i % 12;
        for (int t = 0; t < terms; ++t) {
            text += operators[std::uniform_int_distribution<std::size_t>(0, operators.size() - 1)(random)];
            if (std::uniform_int_distribution<int>(0, 3)(random) == 0) text += "#";
            text += std::to_string(std::uniform_int_distribution<int>(1, 3)(random));
        }
        const Either<double> plain = plainOutcome(text, Evaluator::defaultEvaluator());
        if (const std::optional<double> quick = QuickTextEvaluation::value(text, Evaluator::defaultEvaluator())) {
            ++quickValues;
            if (exactText(*quick) != exactText(plain)) {
                std::fprintf(stderr, "differs: %s\n", text.c_str());
                return 1;
            }
        }
    }
    return quickValues > 1000 ? 0 : 2;
}

// Where levels mix associativities the reduction's own order decides, and the quick reading must keep to it.
// The set is changed in a child process so that no other test sees it.
TEST(QuickTextEvaluationDeathTest, KeepsTheReductionOrderOnLevelsThatMixAssociativities) {
    EXPECT_EXIT(std::exit(compareOnLevelsThatMixAssociativities()), ::testing::ExitedWithCode(0), "");
}

// A hook on the evaluator sends every text through the full path.
TEST(QuickTextEvaluation, LeavesEvaluatorsWithAnOverriderToTheFullPath) {
    class Doubling final : public FunctionOverrider {
    public:
        Either<std::optional<double>> valueOverriding(std::string_view name, const EvaluationState&) override {
            return name == "add" ? std::optional<double>(42) : std::nullopt;
        }
    };
    Evaluator evaluator = Evaluator::defaultEvaluator();
    evaluator.functionOverrider = std::make_shared<Doubling>();
    EXPECT_FALSE(QuickTextEvaluation::value("1+2", evaluator));
    EXPECT_EQ(outcomeText(evaluate("1+2", evaluator)), "42");
}

// A function a caller registers is evaluated by the full path, which calls it on demand.
TEST(QuickTextEvaluation, LeavesRegisteredFunctionsToTheFullPath) {
    Evaluator evaluator(false);
    ASSERT_FALSE(evaluator.registerFunction(Function("twice", [](const EvaluationState& state) -> Either<double> {
        const Either<double> x = state.argumentValue(0);
        if (!x) return x;
        return 2 * x.value();
    })));
    EXPECT_FALSE(QuickTextEvaluation::value("twice(4)+1", evaluator));
    EXPECT_EQ(outcomeText(evaluate("twice(4)+1", evaluator)), "9");
}

}  // namespace
}  // namespace zentaro::engine
