// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ExpressionParser.h"
#include "engine/TextEvaluation.h"
#include "engine/UnicodeText.h"
#include "tests/engine/EvaluationTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zentaro::engine {
namespace {

using testing::outcomeText;

// Feeds generated texts, many of them a megabyte or more, to the expression engine and checks how
// each one ends. A row of the table holds a name, a function that builds the text, and the
// expected outcome as a string. The parameterised test evaluates the text in one call and again by
// parsing and walking the tree, and requires both results to read the same. It then holds that one
// result against the row's outcome string, and for an error also checks that its range lies within
// the text.
constexpr std::size_t megabyte = 1'000'000;

// Appends whole pieces until at least the requested bytes are there, so a multi-byte character is
// not cut; the reserve covers the overshoot. The 3-byte root sign asked for 1,000,000 bytes gives
// 333,334 signs in 1,000,002 bytes. An empty piece would loop forever.
std::string repeated(std::string_view piece, std::size_t bytes) {
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes) text += piece;
    return text;
}

struct HostileInput {
    const char* name;
    // A function rather than a string, so the large texts are built when a test runs and not while
    // the table is registered.
    std::function<std::string()> text;
    // "value 1000000", "error missingCloseParenthesis", or "value or error" where either is right.
    const char* outcome;
};

std::ostream& operator<<(std::ostream& out, const HostileInput& input) { return out << input.name; }

class HostileInputs : public ::testing::TestWithParam<HostileInput> {};

// Whatever is pasted ends, without exhausting the stack, in a value or in an error inside the text; the one-shot
// entry and parsing then evaluating the tree agree. (No time is asserted: the test finishing shows no hang.)
TEST_P(HostileInputs, EndInAValueOrAnErrorInsideTheText) {
    const std::string text = GetParam().text();
    // Ranges are compared in characters, not bytes; for multi-byte text a byte count would make
    // the upper bound too loose.
    const auto characters = static_cast<std::int64_t>(characterCount(text));
    const Either<double> oneShot = evaluate(text, Evaluator::defaultEvaluator());
    const Either<ExpressionPtr> tree = parseExpression(text);
    // A parse error is carried over as the evaluation result, so both routes can be compared in
    // the same form.
    const Either<double> walked =
        tree ? Evaluator::defaultEvaluator().evaluate(*tree.value()) : Either<double>(tree.error());
    EXPECT_EQ(outcomeText(oneShot), outcomeText(walked));
    const std::string expected = GetParam().outcome;
    if (oneShot) {
        EXPECT_TRUE(expected.starts_with("value")) << outcomeText(oneShot);
        // "value or error" also starts with "value ", so it has to be excluded before the exact
        // number is compared.
        if (expected.starts_with("value ") && expected != "value or error") {
            EXPECT_EQ("value " + outcomeText(oneShot), expected);
        }
        return;
    }
    const CharacterRange range = oneShot.error().range();
    EXPECT_LE(0, range.lower);
    EXPECT_LE(range.lower, range.upper);
    EXPECT_LE(range.upper, characters);
    if (expected != "value or error") {
        EXPECT_EQ("error " + std::string(kindName(oneShot.error().kind())), expected);
    }
}

// The sizes are byte counts: 2 * 999,999 bytes of "+1" after the leading "1" make 1,000,000 terms,
// and 3,000,000 bytes of root signs make 1,000,000 roots, which take 16 through 4 and 2 down to 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, HostileInputs,
    ::testing::Values(
        HostileInput{"MegabyteOfOpeningParentheses", [] { return std::string(megabyte, '('); },
                     "error missingCloseParenthesis"},
        HostileInput{"MegabyteOfMinusSigns", [] { return std::string(megabyte, '-'); }, "error missingRightOperand"},
        HostileInput{"MegabyteOfRootSigns", [] { return repeated("\u221A", megabyte); }, "error missingRightOperand"},
        HostileInput{"MegabyteOfSqrtCalls", [] { return repeated("sqrt(", megabyte); },
                     "error missingCloseParenthesis"},
        HostileInput{"MillionTermSum", [] { return "1" + repeated("+1", 2 * (megabyte - 1)); }, "value 1000000"},
        HostileInput{"MillionNestedParentheses",
                     [] { return std::string(megabyte, '(') + "2" + std::string(megabyte, ')'); }, "value 2"},
        HostileInput{"MillionRootsOfSixteen", [] { return repeated("\u221A", 3 * megabyte) + "16"; }, "value 1"},
        HostileInput{"TenMegabytesOfDigits", [] { return std::string(10 * megabyte, '7'); }, "value inf"},
        HostileInput{"InvalidUtf8", [] { return std::string("1+\xff\xfe+2\xc3"); }, "error unknownFunction"},
        HostileInput{"MegabyteOfInvalidUtf8", [] { return repeated("\xc3\x28\xa0\xff", megabyte); }, "value or error"},
        HostileInput{"NulBytes",
                     [] {
                         // The explicit length keeps the NUL, at which a plain C string would end.
                         // The literal is split because "\02" would be read as a single octal
                         // escape.
                         return std::string(
                             "1+\0"
                             "2",
                             4);
                     },
                     "value or error"},
        HostileInput{"MegabyteOfNulBytes", [] { return std::string(megabyte, '\0'); }, "error unknownFunction"},
        HostileInput{"LoneCombiningMark", [] { return std::string("\u0301"); }, "error unknownFunction"},
        HostileInput{"CombiningMarksAfterOperators", [] { return repeated("1+\u0301", 3000) + "1"; }, "value or error"},
        HostileInput{"MegabyteOfCombiningMarks", [] { return repeated("\u0301", megabyte); }, "error unknownFunction"}),
    [](const ::testing::TestParamInfo<HostileInput>& input) { return std::string(input.param.name); });

}  // namespace
}  // namespace zentaro::engine
