// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/EngineSyntax.h"

#include "engine/NumberReading.h"
#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace zentaro::core {
namespace {

// The rewriting as a plain transcription of its rules, loops over K and n included: slow, but easy to check
// by eye. The product's linear rewriting must give the same text for every input.
std::string replacedAll(std::string text, const std::string& from, const std::string& to) {
    // An empty search text is found at every position, so without this the loop would keep
    // inserting and never end.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so a replacement is never itself searched
    // again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Compares with ASCII digits only, so neither the C locale nor the bytes of characters such as "×"
// can count as digits.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string referenceEngineSyntax(const std::string& text, const std::string& decimalSeparator) {
    std::string w = replacedAll(text, decimalSeparator, ".");
    std::string s;
    // Maps each index in s back to W. In "(2+3)+10%" the second plus is at 4 in s but at 5 in W,
    // where the replacement has to be made.
    std::vector<std::size_t> workingPosition;
    for (std::size_t i = 0; i < w.size(); ++i) {
        // Without the closing parentheses, the operator in "(2)+10%" directly follows a digit, so
        // the amount is recognised as it is after a bare number.
        if (w[i] == ')') continue;
        s += w[i];
        workingPosition.push_back(i);
    }
    struct Replacement {
        std::size_t at;
        std::size_t length;
        std::string text;
    };
    std::vector<Replacement> replacements;
    // Marks the bytes of W already claimed. The loops reach the same amount from several starting
    // points, and it must be replaced only once.
    std::vector<bool> consumed(w.size(), false);
    for (const char op : {'+', '-'}) {
        if (s.find('%') == std::string::npos) continue;
        const std::size_t p = s.rfind('%');
        for (std::size_t k = 0; k < s.size(); ++k) {
            // An operator at the very start has nothing to grow or shrink, so "+10%" keeps its
            // sign and becomes "+10*(0.01)". One behind the last percent sign can't match at all.
            if (s[k] != op || k == 0 || k >= p) continue;
            // The longest piece takes in the last percent sign; the shorter ones end at the
            // percent signs before it.
            for (std::size_t n = 0; n <= (p - k) + 1; ++n) {
                const std::string t = s.substr(k, n);
                if (t.find(op) == std::string::npos || t.find('%') == std::string::npos) continue;
                const std::size_t a = t.rfind(op);
                const std::size_t b = t.rfind('%');
                if (b <= a) continue;
                // A percent sign before the operator is allowed so that amounts chain: in
                // "200+10%+10%" the second plus follows a "%".
                if (!isDigit(s[k - 1]) && s[k - 1] != '%') continue;
                // An operator further inside the piece needs a digit before it. One that follows a
                // "%" is found when K itself reaches it.
                if (a > 0 && !isDigit(t[a - 1])) continue;
                const std::string numeral = t.substr(a + 1, b - a - 1);
                const auto number = engine::wholeTextAsCNumber(numeral);
                // The whole numeral has to read as a number: "1e5" does, giving 1 + 1000 as
                // "1001.0", while " 5" with its space does not and is left for the hundredth rule.
                if (!number) continue;
                const double v = *number / 100;
                const std::string pattern = std::string(1, op) + numeral + "%";
                // Only the occurrence matched, where it stands in W, and only once.
                const std::size_t at = workingPosition[k + a];
                // Fails when a closing parenthesis dropped from s stands inside the amount, so
                // "5+10)%" is not rewritten as an amount.
                if (w.compare(at, pattern.size(), pattern) != 0) continue;
                if (std::any_of(consumed.begin() + static_cast<std::ptrdiff_t>(at),
                                consumed.begin() + static_cast<std::ptrdiff_t>(at + pattern.size()),
                                [](bool c) { return c; })) {
                    continue;
                }
                std::fill(consumed.begin() + static_cast<std::ptrdiff_t>(at),
                          consumed.begin() + static_cast<std::ptrdiff_t>(at + pattern.size()), true);
                replacements.push_back(
                    {at, pattern.size(),
                     "*(" + engine::shortestNumberTextWithFraction(op == '+' ? 1 + v : 1 - v) + ")"});
            }
        }
    }
    // Replacing from the back keeps the positions still to come valid, since each replacement may
    // change the length.
    std::sort(replacements.begin(), replacements.end(),
              [](const Replacement& x, const Replacement& y) { return x.at > y.at; });
    for (const Replacement& r : replacements) w.replace(r.at, r.length, r.text);
    // Must come after the amounts, which would otherwise have lost their percent signs. What is
    // left here counts as a hundredth.
    w = replacedAll(w, "%", "*(0.01)");
    // The factors inserted above start with "*", so no digit stands directly before their
    // parenthesis and they don't get a second one.
    for (char d = '0'; d <= '9'; ++d) w = replacedAll(w, std::string(1, d) + "(", std::string(1, d) + "*(");
    return w;
}

struct SyntaxCase {
    const char* display;
    const char* decimalSeparator;
    const char* engineText;
};

class EngineSyntaxCases : public ::testing::TestWithParam<SyntaxCase> {};

// Checks the reference against the same written-out answers, so the random comparison below does
// not rest on an untested model.
TEST_P(EngineSyntaxCases, RewritesDisplayTextForTheEngine) {
    const SyntaxCase& c = GetParam();
    EXPECT_EQ(engineSyntax(c.display, c.decimalSeparator), c.engineText);
    EXPECT_EQ(referenceEngineSyntax(c.display, c.decimalSeparator), c.engineText);
}

// Factors carry whatever the double arithmetic yields: 1 - 0.9999999 leaves
// 1.0000000005838672e-07, and in 1 + 1e16 the 1 is lost. Grouping marks are not removed at this
// stage, as "1.234,5×2" shows.
INSTANTIATE_TEST_SUITE_P(Examples, EngineSyntaxCases,
                         ::testing::Values(
                             // An amount grows or shrinks by N percent.
                             SyntaxCase{"200+10%", ".", "200*(1.1)"}, SyntaxCase{"200-10%", ".", "200*(0.9)"},
                             SyntaxCase{"(2+3)+10%", ".", "(2+3)*(1.1)"},
                             SyntaxCase{"200+10%+10%", ".", "200*(1.1)*(1.1)"}, SyntaxCase{"2+3+10%", ".", "2+3*(1.1)"},
                             SyntaxCase{"200+10%3", ".", "200*(1.1)3"}, SyntaxCase{"2+-5%", ".", "2*(0.95)"},
                             SyntaxCase{"2+1e5%", ".", "2*(1001.0)"}, SyntaxCase{"1-100%", ".", "1*(0.0)"},
                             SyntaxCase{"1-99.99999%", ".", "1*(1.0000000005838672e-07)"},
                             SyntaxCase{"1+1e18%", ".", "1*(1e+16)"}, SyntaxCase{"8-250%", ".", "8*(-1.5)"},
                             // Only the occurrence that matched is replaced, not every equal text.
                             SyntaxCase{"5×-10%+2-10%", ".", "5×-10*(0.01)+2*(0.9)"},
                             SyntaxCase{"-10%+2-10%", ".", "-10*(0.01)+2*(0.9)"},
                             // Every other percent sign is one hundredth.
                             SyntaxCase{"50×10%", ".", "50×10*(0.01)"}, SyntaxCase{"10%", ".", "10*(0.01)"},
                             SyntaxCase{"+10%", ".", "+10*(0.01)"}, SyntaxCase{"a+10%", ".", "a+10*(0.01)"},
                             SyntaxCase{"(2)+10%", ".", "(2)*(1.1)"}, SyntaxCase{"5+10)%", ".", "5+10)*(0.01)"},
                             SyntaxCase{"5+1)0%", ".", "5+1)0*(0.01)"}, SyntaxCase{"2+1e+5%", ".", "2+1e+5*(0.01)"},
                             SyntaxCase{"2+ 5%", ".", "2+ 5*(0.01)"},
                             // Decimal separator and multiplication before a parenthesis.
                             SyntaxCase{"2(3)", ".", "2*(3)"}, SyntaxCase{"3(4)(5)", ".", "3*(4)(5)"},
                             SyntaxCase{"1,5+10%", ",", "1.5*(1.1)"}, SyntaxCase{"1.234,5×2", ",", "1.234.5×2"},
                             SyntaxCase{"1٫5", "٫", "1.5"}, SyntaxCase{"7÷0", ".", "7÷0"}, SyntaxCase{"", ".", ""}));

// Texts built from the characters the rules look at, with the patterns the rules match made likely.
std::string generatedText(std::mt19937& random, std::size_t maximumLength) {
    static const std::array<std::string, 22> pieces = {"1", "2", "5", "0", "9", ".", ",", "+", "-", "%",   "%",
                                                       "(", ")", "×", "÷", "e", "E", " ", "x", "a", "+1%", "-5%"};
    // Counts pieces, not bytes, so a text can be up to three times as long as the maximum.
    std::uniform_int_distribution<std::size_t> length(0, maximumLength);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::string text;
    for (std::size_t n = length(random); n > 0; --n) text += pieces[piece(random)];
    return text;
}

TEST(PercentRewriting, LinearRewritingAgreesWithTheTranscriptionOfItsRules) {
    std::mt19937 random(20240611);
    for (int i = 0; i < 60000; ++i) {
        // Texts stay short because the reference tries every operator with every possible end and
        // would be far too slow on long ones.
        const std::string text = generatedText(random, 16);
        // With "," as separator, commas turn into dots and join the dots already there; in the
        // other rounds commas stay and break up numerals.
        const std::string separator = i % 3 == 0 ? "," : ".";
        ASSERT_EQ(engineSyntax(text, separator), referenceEngineSyntax(text, separator))
            << "text: " << text << " separator: " << separator;
    }
}

TEST(PercentRewriting, HandlesLongPastedTextsWithManyPercentSigns) {
    std::string text = "1";
    std::string expected = "1";
    for (int i = 0; i < 20000; ++i) {
        text += "+10%";
        // The expected text is built alongside the input, as the reference could not cope with
        // this length.
        expected += "*(1.1)";
    }
    EXPECT_EQ(engineSyntax(text, "."), expected);

    // One long numeral between the operator and its percent sign is read once.
    const std::string zeros(100000, '0');
    // The zeros don't change the value, so the numeral reads as 50 and the factor is 1 - 0.5.
    EXPECT_EQ(engineSyntax("1-" + zeros + "50%", "."), "1*(0.5)");

    // Percent signs that match nothing, and operators that never reach a percent sign.
    std::string unmatched;
    std::string unmatchedExpected;
    for (int i = 0; i < 25000; ++i) {
        // The operator nearest before each percent sign follows a "(", not a digit, so no amount
        // matches and every "%" becomes a hundredth.
        unmatched += "%+(+";
        unmatchedExpected += "*(0.01)+(+";
    }
    EXPECT_EQ(engineSyntax(unmatched, "."), unmatchedExpected);
}

TEST(PercentRewriting, FactorTextIsShortestWithAFractionDigit) {
    EXPECT_EQ(percentFactorText(1.1), "1.1");
    EXPECT_EQ(percentFactorText(0.9), "0.9");
    EXPECT_EQ(percentFactorText(1.0), "1.0");
    EXPECT_EQ(percentFactorText(2.0), "2.0");
    EXPECT_EQ(percentFactorText(0.00001), "1e-05");
    EXPECT_EQ(percentFactorText(1e16), "1e+16");
    // The largest double below 1e16, where the text is still written out in full; from 1e16 on it
    // has an exponent.
    EXPECT_EQ(percentFactorText(9999999999999998.0), "9999999999999998.0");
}

}  // namespace
}  // namespace zentaro::core
