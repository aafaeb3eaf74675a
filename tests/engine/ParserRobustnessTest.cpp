// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ExpressionParser.h"
#include "engine/UnicodeText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace zentaro::engine {
namespace {

// Whatever is typed or pasted ends in a tree or an error whose range lies inside the text.
TEST(ParserRobustnessTest, AnyTextEndsInATreeOrAnErrorInsideTheText) {
    // Mixes complete tokens with fragments, such as "0x" without digits, lone quotes, a combining
    // mark and bytes that are not valid UTF-8, so that joining them at random yields broken tokens
    // as well as good ones. The NUL is built by count because a literal "\0" would convert to an
    // empty string.
    const std::vector<std::string> pieces{
        "0",      "7",      "x",      "0x",     "0o",         "e",      ".",      "$",      "\"",
        "'",      "\\",     "(",      ")",      ",",          "+",      "-",      "\u2212", "*",
        "\u00D7", "/",      "\u00F7", "%",      "^",          "!",      "\u00B0", "\u221A", "\u221B",
        "\u00BD", "\u2153", "\u00B2", "\u207B", "\u207D",     "\u207E", " ",      "\n",     "\r\n",
        "\t",     "\u00A0", "sin",    "\u0301", "\U0001F600", "\u200D", "\xff",   "\xc3",   std::string(1, '\0'),
        "\u0130", "\u03A3", "\u202E", "1e308",  "e5"};
    // The fixed seed and the plain remainders below give the same texts on every run, so a failure
    // can be repeated.
    std::mt19937 random(7);
    // Every text is parsed under each of these, since options change which texts are accepted and
    // which error is reported.
    const std::vector<Configuration> configurations = [] {
        Configuration zero;
        zero.allowZeroLengthVariables = true;
        zero.unescapesQuotedVariables = false;
        Configuration german;
        german.locale = "de_DE";
        Configuration percent;
        percent.operatorSet = std::make_shared<OperatorSet>(false);
        return std::vector<Configuration>{Configuration(), zero, german, percent,
                                          Configuration::fromOptions(OperatorSet::defaultSet(), {0}, {})};
    }();
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        // Between 0 and 15 pieces, so the empty text comes up as well.
        const int length = static_cast<int>(random() % 16);
        for (int i = 0; i < length; ++i) text += pieces[random() % pieces.size()];
        // Counted in characters because ranges are; pieces may combine across their borders, so
        // the count is taken from the joined text.
        const auto characters = static_cast<std::int64_t>(characterCount(text));
        for (const Configuration& configuration : configurations) {
            const Either<ExpressionPtr> result = parseExpression(text, configuration);
            if (result) {
                const CharacterRange range = result.value()->range();
                EXPECT_LE(0, range.lower) << text;
                EXPECT_LE(range.upper, characters) << text;
            } else {
                const CharacterRange range = result.error().range();
                EXPECT_LE(0, range.lower) << text;
                EXPECT_LE(range.lower, range.upper) << text;
                EXPECT_LE(range.upper, characters) << text;
            }
        }
    }
}

}  // namespace
}  // namespace zentaro::engine
