// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/EquationHighlighter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zentaro::keypad {
namespace {

// Checks that highlightEquation splits an expression at its four operators into coloured segments
// and hands back what follows the last operator as pending text, and that spacedExpression yields
// the same characters without building segments. Two parameterized tests share one table of
// expressions; the tests after it cover a list that already has a segment and the plain text of a
// whole line. The pending tail is not among the segments, so a test that compares the whole line
// has to push it on first.
constexpr Rgba operatorColor{1.0, 0.58039, 0.0, 0.9};
constexpr Rgba textColor{0.5, 0.5, 0.5, 1.0};

struct Highlighting {
    std::string expression;
    StyledText segments;
    std::string pending;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the expression where it
// would otherwise dump the bytes of the struct.
void PrintTo(const Highlighting& row, std::ostream* out) { *out << '"' << row.expression << '"'; }

StyledSegment text(const std::string& characters) { return {characters, textColor}; }
StyledSegment op(const std::string& characters) { return {characters, operatorColor}; }

class Highlighter : public ::testing::TestWithParam<Highlighting> {};

TEST_P(Highlighter, ColoursTheFourOperatorsAndLeavesTheTailPending) {
    std::string pending;
    StyledText styled;
    highlightEquation(GetParam().expression, operatorColor, pending, textColor, styled);
    EXPECT_EQ(styled, GetParam().segments);
    EXPECT_EQ(pending, GetParam().pending);
}

// The copied text is worked out without segments; it must be the segments' own characters.
TEST_P(Highlighter, SpacedExpressionIsThePlainTextOfTheSegments) {
    std::string pending;
    StyledText styled;
    highlightEquation(GetParam().expression, operatorColor, pending, textColor, styled);
    styled.push_back(text(pending));
    EXPECT_EQ(spacedExpression(GetParam().expression), plainText(styled));
}

// An operator closes the text before it even when there is none: "5×-3" gives "5", " × ", an empty
// text and " - ", with "3" pending. Without an operator, as in "50%", the whole expression stays
// pending.
INSTANTIATE_TEST_SUITE_P(
    Expressions, Highlighter,
    ::testing::Values(Highlighting{"", {}, ""}, Highlighting{"12+3", {text("12"), op(" + ")}, "3"},
                      Highlighting{"5\u00D7-3", {text("5"), op(" \u00D7 "), text(""), op(" - ")}, "3"},
                      Highlighting{"-3", {text(""), op(" - ")}, "3"}, Highlighting{"50%", {}, "50%"},
                      Highlighting{"1,234.5\u00F72", {text("1,234.5"), op(" \u00F7 ")}, "2"},
                      Highlighting{"(1+2)", {text("(1"), op(" + ")}, "2)"},
                      Highlighting{"7+", {text("7"), op(" + ")}, ""},
                      // The en dash and the minus sign are not operators of the expression text.
                      Highlighting{"7\u20133\u22122", {}, "7\u20133\u22122"},
                      // A combining mark joins the character before it: that is no longer a plain "+".
                      Highlighting{"1+\u03012", {}, "1+\u03012"}));

TEST(Highlighter, AppendsToWhatTheCallerAlreadyHas) {
    std::string pending;
    StyledText styled{text("earlier")};
    highlightEquation("1+2", operatorColor, pending, textColor, styled);
    // The caller's segment, then "1" and " + "; the "2" is pending and not counted.
    ASSERT_EQ(styled.size(), 3U);
    EXPECT_EQ(styled[0], text("earlier"));
}

TEST(Highlighter, PlainTextSpacesTheOperatorsAsTheLineShowsThem) {
    std::string pending;
    StyledText styled;
    highlightEquation("12+3\u00D74", operatorColor, pending, textColor, styled);
    styled.push_back(text(pending));
    EXPECT_EQ(plainText(styled), "12 + 3 \u00D7 4");
}

}  // namespace
}  // namespace zentaro::keypad
