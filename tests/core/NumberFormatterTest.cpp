// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NumberFormatter.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>

#include <cmath>
#include <limits>
#include <string>

namespace zentaro::core {
namespace {

// Runs the number formatter and its separator rule against tables of expected texts. The rule is
// checked first on bare separator pairs, then through formatters built from locale names, where a
// refused pair shows up as English taking over. Further cases fix the locale to en_US and cover
// rounding, signs, NaN and infinity in both styles. A formatter is built from a name, then given
// its style and fraction digit limit, and asked for text last, since those settings shape what it
// writes. The closing sweep repeats this for the locales ICU lists and scans the output piece by
// piece.
constexpr const char* narrowNoBreakSpace = "\u202F";
constexpr const char* noBreakSpace = "\u00A0";
constexpr const char* rightSingleQuote = "\u2019";

struct SeparatorCase {
    const char* decimal;
    const char* grouping;
    // True when the locale's own pair is used, false when the pair has to be replaced as a whole.
    bool keeps;
};

class SeparatorRule : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(SeparatorRule, ReplacesOnlyLocalesWithBothSeparatorsUnusual) {
    EXPECT_EQ(keepsOwnSeparators(GetParam().decimal, GetParam().grouping), GetParam().keeps);
}

// One usual separator is enough to keep the pair: U+066B with "," stays, U+066B with U+066C does
// not. An empty grouping separator counts as usual, an empty decimal one as unusual. Next to
// U+066B the narrow no-break space still saves the pair, while the plain no-break space and the
// right single quote do not.
INSTANTIATE_TEST_SUITE_P(
    Lists, SeparatorRule,
    ::testing::Values(SeparatorCase{".", ",", true}, SeparatorCase{",", ".", true},
                      SeparatorCase{".", rightSingleQuote, true}, SeparatorCase{",", noBreakSpace, true},
                      SeparatorCase{"\u066B", ",", true}, SeparatorCase{"\u066B", " ", true},
                      SeparatorCase{"\u066B", ".", true}, SeparatorCase{"\u066B", "", true},
                      SeparatorCase{"\u066B", "'", true}, SeparatorCase{"\u066B", narrowNoBreakSpace, true},
                      SeparatorCase{"\u066B", "\u066C", false}, SeparatorCase{"\u066B", noBreakSpace, false},
                      SeparatorCase{"\u066B", rightSingleQuote, false}, SeparatorCase{"", "\u066C", false}));

struct LocaleCase {
    const char* requested;
    // What localeName() must report: the requested name with an underscore, so "de-DE" gives
    // "de_DE", or "en_US" after a fallback.
    const char* chosen;
    const char* decimal;
    const char* grouping;
    // 1234567.891 and -1234.5 in decimal style with 2 fraction digits.
    const char* large;
    // The limit of 2 is a maximum, so -1234.5 keeps its one decimal and no zero is added.
    const char* negative;
};

class LocaleChoice : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleChoice, FollowsTheLocaleOrFallsBackToEnglish) {
    const LocaleCase& c = GetParam();
    NumberFormatter formatter(c.requested);
    EXPECT_EQ(formatter.localeName(), c.chosen);
    EXPECT_EQ(formatter.decimalSeparator(), c.decimal);
    EXPECT_EQ(formatter.groupingSeparator(), c.grouping);
    // A new formatter allows 10 decimals, which would write 1234567.891 with its three decimals
    // instead of ".89".
    formatter.setMaximumFractionDigits(2);
    EXPECT_EQ(formatter.text(1234567.891), c.large);
    EXPECT_EQ(formatter.text(-1234.5), c.negative);
}

// Name, separators and texts are pinned together, so a half-done fallback (English name, foreign
// separators) fails. A known language with an unknown region does not fall back: "de_XX" keeps its
// name and the German separators, while "xx_YY" becomes "en_US".
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleChoice,
    ::testing::Values(LocaleCase{"en_US", "en_US", ".", ",", "1,234,567.89", "-1,234.5"},
                      LocaleCase{"de_DE", "de_DE", ",", ".", "1.234.567,89", "-1.234,5"},
                      // Grouping separator unusual, decimal separator usual: the locale keeps its own settings.
                      LocaleCase{"de_CH", "de_CH", ".", rightSingleQuote, "1’234’567.89", "-1’234.5"},
                      LocaleCase{"ru_RU", "ru_RU", ",", noBreakSpace, "1\u00A0234\u00A0567,89", "-1\u00A0234,5"},
                      LocaleCase{"fr_FR", "fr_FR", ",", narrowNoBreakSpace, "1\u202F234\u202F567,89", "-1\u202F234,5"},
                      // Both separators unusual (U+066B and U+066C): replaced by "en_US".
                      LocaleCase{"ar_EG", "en_US", ".", ",", "1,234,567.89", "-1,234.5"},
                      LocaleCase{"fa_IR", "en_US", ".", ",", "1,234,567.89", "-1,234.5"},
                      LocaleCase{"ps_AF", "en_US", ".", ",", "1,234,567.89", "-1,234.5"},
                      // Indian grouping; Devanagari, Bengali and Myanmar digits by default, Latin digits written.
                      LocaleCase{"hi_IN", "hi_IN", ".", ",", "12,34,567.89", "-1,234.5"},
                      LocaleCase{"mr_IN", "mr_IN", ".", ",", "12,34,567.89", "-1,234.5"},
                      LocaleCase{"bn_BD", "bn_BD", ".", ",", "12,34,567.89", "-1,234.5"},
                      LocaleCase{"my_MM", "my_MM", ".", ",", "1,234,567.89", "-1,234.5"},
                      // Grouping on also where the locale would leave four-digit numbers ungrouped.
                      LocaleCase{"es_ES", "es_ES", ",", ".", "1.234.567,89", "-1.234,5"},
                      // Signs without direction marks and with the ASCII hyphen-minus.
                      LocaleCase{"he_IL", "he_IL", ".", ",", "1,234,567.89", "-1,234.5"},
                      LocaleCase{"sv_SE", "sv_SE", ",", noBreakSpace, "1\u00A0234\u00A0567,89", "-1\u00A0234,5"},
                      LocaleCase{"ar_MA", "ar_MA", ",", ".", "1.234.567,89", "-1.234,5"},
                      LocaleCase{"de-DE", "de_DE", ",", ".", "1.234.567,89", "-1.234,5"},
                      // Names ICU has no data for, and the empty name.
                      LocaleCase{"xx_YY", "en_US", ".", ",", "1,234,567.89", "-1,234.5"},
                      LocaleCase{"!!", "en_US", ".", ",", "1,234,567.89", "-1,234.5"},
                      LocaleCase{"", "en_US", ".", ",", "1,234,567.89", "-1,234.5"},
                      LocaleCase{"de_XX", "de_XX", ",", ".", "1.234.567,89", "-1.234,5"}));

struct FormatCase {
    double value;
    NumberFormatter::Style style;
    // Upper bound on the decimals. In scientific style it counts those of the mantissa, so
    // 1234567891234567 with 2 gives "1.23E15".
    int fractionDigits;
    const char* text;
};

class Formatting : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formatting, WritesWhatTheCalculatorReadsBack) {
    const FormatCase& c = GetParam();
    NumberFormatter formatter("en_US");
    formatter.setStyle(c.style);
    formatter.setMaximumFractionDigits(c.fractionDigits);
    EXPECT_EQ(formatter.text(c.value), c.text);
}

constexpr auto decimal = NumberFormatter::Style::decimal;
constexpr auto scientific = NumberFormatter::Style::scientific;
// Negating it flips the sign bit; the table expects plain "NaN" for both signs.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// The sign follows the rounded value: -0.005 with 2 decimals is a tie that goes to the even 0 and
// loses its minus, while -0.006 becomes -0.01 and keeps it. 1.5e-11 vanishes at 10 decimals
// because it is less than half of 1e-10.
INSTANTIATE_TEST_SUITE_P(
    Values, Formatting,
    ::testing::Values(FormatCase{0, decimal, 10, "0"}, FormatCase{-0.0, decimal, 10, "0"},
                      FormatCase{-0.0, scientific, 10, "0E0"}, FormatCase{-0.001, decimal, 2, "0"},
                      FormatCase{-0.005, decimal, 2, "0"}, FormatCase{-0.006, decimal, 2, "-0.01"},
                      // Half-even rounding of the shortest decimal digits.
                      FormatCase{0.125, decimal, 2, "0.12"}, FormatCase{0.375, decimal, 2, "0.38"},
                      FormatCase{2.5, decimal, 0, "2"}, FormatCase{3.5, decimal, 0, "4"},
                      FormatCase{0.1 + 0.2, decimal, 10, "0.3"}, FormatCase{2.0 / 3.0, decimal, 10, "0.6666666667"},
                      FormatCase{1234.5, decimal, 0, "1,234"}, FormatCase{999999999999, decimal, 10, "999,999,999,999"},
                      FormatCase{1e12, scientific, 10, "1E12"}, FormatCase{-1e12, scientific, 10, "-1E12"},
                      FormatCase{1234567891234567.0, scientific, 10, "1.2345678912E15"},
                      FormatCase{1234567891234567.0, scientific, 2, "1.23E15"},
                      FormatCase{-1.5e-7, scientific, 10, "-1.5E-7"}, FormatCase{1.5e-7, decimal, 10, "0.00000015"},
                      FormatCase{1.5e-11, decimal, 10, "0"}, FormatCase{1e300, scientific, 10, "1E300"},
                      FormatCase{nan, decimal, 10, "NaN"}, FormatCase{-nan, decimal, 10, "NaN"},
                      FormatCase{-nan, scientific, 10, "NaN"}, FormatCase{infinity, scientific, 10, "∞"},
                      FormatCase{-infinity, scientific, 10, "-∞"}, FormatCase{-infinity, decimal, 10, "-∞"}));

TEST(NumberFormatter, StartsInDecimalStyleWithGroupingAndTenDecimals) {
    NumberFormatter formatter("de_DE");
    EXPECT_EQ(formatter.style(), NumberFormatter::Style::decimal);
    EXPECT_EQ(formatter.maximumFractionDigits(), 10);
    // The eleventh decimal, 5, is a tie in the shortest digits, so half-even rounding keeps the
    // even 4 before it.
    EXPECT_EQ(formatter.text(1234.56789012345), "1.234,5678901234");
}

TEST(NumberFormatter, ClampsTheFractionDigits) {
    NumberFormatter formatter("en_US");
    // A negative limit counts as 0, which leaves 2.75 no decimals and rounds it to 3.
    formatter.setMaximumFractionDigits(-3);
    EXPECT_EQ(formatter.maximumFractionDigits(), 0);
    EXPECT_EQ(formatter.text(2.75), "3");
    formatter.setMaximumFractionDigits(1000000);
    EXPECT_EQ(formatter.maximumFractionDigits(), NumberFormatter::maximumFractionDigitsLimit);
    // Even at the highest limit 0.1 gets no trailing zeros and no digits of its binary
    // approximation.
    EXPECT_EQ(formatter.text(0.1), "0.1");
}

TEST(NumberFormatter, ScientificStyleUsesTheDecimalSeparatorAndE) {
    NumberFormatter formatter("sv_SE");
    formatter.setStyle(NumberFormatter::Style::scientific);
    // The comma comes from the Swedish locale, whereas the minus and the exponent mark stay ASCII.
    EXPECT_EQ(formatter.text(-1.5e15), "-1,5E15");
    EXPECT_EQ(formatter.text(2.5e-7), "2,5E-7");
}

// Every locale ICU knows writes only Latin digits, its two separators, "-" and "E" (and "NaN", "∞").
TEST(NumberFormatter, EveryLocaleWritesOnlyWhatTheCalculatorReads) {
    std::int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    // Without ICU's locale data the loop would have nothing to check and the test would still
    // pass, so a short list is a failure.
    ASSERT_GT(count, 100);
    for (std::int32_t i = 0; i < count; ++i) {
        NumberFormatter formatter(locales[i].getName());
        const std::string& d = formatter.decimalSeparator();
        const std::string& g = formatter.groupingSeparator();
        // Holds after a fallback too, because the English pair passes the rule itself.
        ASSERT_TRUE(keepsOwnSeparators(d, g)) << locales[i].getName();
        // With equal separators "1.234" could be read as a fraction or as a grouped thousand.
        ASSERT_NE(d, g) << locales[i].getName();
        formatter.setMaximumFractionDigits(3);
        for (const auto style : {NumberFormatter::Style::decimal, NumberFormatter::Style::scientific}) {
            formatter.setStyle(style);
            // Together the values bring out both signs, grouping, a fraction, and a negative and a
            // positive exponent. In decimal style -1.5e-7 rounds to 0 at 3 decimals.
            for (const double value : {-1234567.891, 1234567.891, -1.5e-7, 9.87e15}) {
                const std::string text = formatter.text(value);
                // The loop head has no step because separators can be several bytes long in UTF-8;
                // each matching branch moves past exactly what it matched.
                for (std::size_t at = 0; at < text.size();) {
                    if ((text[at] >= '0' && text[at] <= '9') || text[at] == '-' || text[at] == 'E') {
                        ++at;
                    } else if (text.compare(at, d.size(), d) == 0) {
                        at += d.size();
                    } else if (!g.empty() && text.compare(at, g.size(), g) == 0) {
                        // The check for an empty separator matters: an empty string matches at
                        // every position and would advance by 0, so the loop would not end.
                        at += g.size();
                    } else {
                        FAIL() << locales[i].getName() << " wrote " << text;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace zentaro::core
