// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberReading.h"
#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zentaro::engine {
namespace {

// Pins the conversions between doubles and text in both directions. Writing is checked with and
// without a forced fraction, and the two forms differ just where the plain text is a whole number
// without exponent, as in 5 and 5.0. Reading is checked through two functions: one turns a numeral
// into a double whatever its size, the other returns an empty result unless the whole text is a
// number.
TEST(NumberTextTest, ShortestRoundTripWithExponentOnlyAtTheExtremes) {
    struct Row {
        double value;
        const char* plain;
        const char* withFraction;
    };
    const Row rows[]{
        {5, "5", "5.0"},
        {100000, "100000", "100000.0"},
        {0.1, "0.1", "0.1"},
        {-2.5, "-2.5", "-2.5"},
        {0.0001, "0.0001", "0.0001"},
        {0.00001, "1e-05", "1e-05"},
        {1e16, "1e+16", "1e+16"},
        {9999999999999998, "9999999999999998", "9999999999999998.0"},
        {1.0 / 3.0, "0.3333333333333333", "0.3333333333333333"},
        {0, "0", "0.0"},
        {-0.0, "-0", "-0.0"},
        {std::numeric_limits<double>::infinity(), "inf", "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf", "-inf"},
        {std::nan(""), "nan", "nan"},
        {-std::nan(""), "nan", "nan"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(shortestNumberText(row.value), row.plain);
        EXPECT_EQ(shortestNumberTextWithFraction(row.value), row.withFraction);
    }
}

// Out-of-range numerals saturate instead of failing: 1e400 and four hundred nines become infinity,
// 1e-400 becomes 0.
TEST(NumberTextTest, DecimalNumeralsNeverFail) {
    EXPECT_EQ(decimalNumeralValue("12.5"), 12.5);
    // The escape takes exactly four hex digits, so this is U+2212, the minus sign, followed by 3:
    // an exponent of -3.
    EXPECT_EQ(decimalNumeralValue("2e\u22123"), 0.002);
    EXPECT_EQ(decimalNumeralValue("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(decimalNumeralValue("1e-400"), 0.0);
    EXPECT_EQ(decimalNumeralValue("4.9e-324"), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(decimalNumeralValue(".5"), 0.5);
    EXPECT_EQ(decimalNumeralValue("5."), 5.0);
    EXPECT_EQ(decimalNumeralValue(std::string(400, '9')), std::numeric_limits<double>::infinity());
}

TEST(NumberTextTest, WholeTextAsCNumber) {
    EXPECT_EQ(wholeTextAsCNumber("42"), 42.0);
    EXPECT_EQ(wholeTextAsCNumber("-1.5e3"), -1500.0);
    EXPECT_EQ(wholeTextAsCNumber("0x10"), 16.0);
    // Leading white space is refused too, although C's own strtod would skip it.
    for (const char* refused : {"", " 42", "\t42", "42 ", "4 2", "1,5", "abc", "\n1"}) {
        EXPECT_FALSE(wholeTextAsCNumber(refused).has_value()) << refused;
    }
    // The length of 2 keeps the NUL in the string, so this shows that text after the number counts
    // even when it is a NUL.
    EXPECT_FALSE(wholeTextAsCNumber(std::string("4\0", 2)).has_value());
}

}  // namespace
}  // namespace zentaro::engine
