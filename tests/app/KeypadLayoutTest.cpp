// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/KeypadLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zentaro::keypad {
namespace {

// Flattens the rows of keypadRows into one string, so that a single comparison covers the order
// and the labels of the whole grid. The other tests index the same grid as [row][column] from
// zero, or walk through it, to check what a key sends, its background and its accessible name.
std::string labels(const KeypadRows& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (const KeyDefinition& key : row) text += key.label + " ";
        text += "| ";
    }
    return text;
}

TEST(KeypadLayout, HasFiveRowsOfFourKeysInTheFixedOrder) {
    EXPECT_EQ(labels(keypadRows("AC", ".")),
              "AC % \u232B \u00F7 | 7 8 9 \u00D7 | 4 5 6 \u2013 | 1 2 3 + | +/- 0 . = | ");
}

// A label and its drawn form are separate: the en dash label is drawn as U+2212, while a plain
// hyphen passes through unchanged.
TEST(KeypadLayout, OnlyTheMinusKeyIsDrawnAsAnotherCharacter) {
    struct Row {
        const char* label;
        const char* drawn;
    };
    const Row rows[] = {
        {"\u2013", "\u2212"}, {"+", "+"}, {"\u00D7", "\u00D7"}, {"\u00F7", "\u00F7"},
        {"-", "-"},           {"7", "7"}, {"+/-", "+/-"},       {"\u232B", "\u232B"},
    };
    for (const Row& row : rows) EXPECT_EQ(drawnLabel(row.label), row.drawn) << row.label;
}

TEST(KeypadLayout, MinusShowsAnEnDashAndSendsHyphenMinus) {
    // Third row, fourth column: the minus key sits below the multiplication key and above plus.
    const KeyDefinition minus = keypadRows("AC", ".")[2][3];
    EXPECT_EQ(minus.label, "\u2013");
    EXPECT_EQ(minus.identifier, "-");
    // It is the only key whose label differs from what it sends.
    for (const auto& row : keypadRows("C", ",")) {
        for (const KeyDefinition& key : row) {
            if (key.identifier != "-") {
                EXPECT_EQ(key.label, key.identifier);
            }
        }
    }
}

TEST(KeypadLayout, ClearAndDecimalKeysComeFromTheHost) {
    const KeypadRows rows = keypadRows("C", ",");
    EXPECT_EQ(rows[0][0].identifier, "C");
    // The accessible name follows the label passed in: "C" reads as "Clear" and "AC" as "All
    // Clear".
    EXPECT_EQ(rows[0][0].accessibleName, "Clear");
    EXPECT_EQ(rows[4][2].label, ",");
    EXPECT_EQ(rows[4][2].identifier, ",");
    EXPECT_EQ(rows[4][2].accessibleName, "Decimal Comma");
    EXPECT_EQ(keypadRows("AC", ".")[0][0].accessibleName, "All Clear");
}

TEST(KeypadLayout, BackgroundsFollowTheKeyKinds) {
    const KeypadRows rows = keypadRows("AC", ".");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < 4; ++c) {
            KeyBackground expected = KeyBackground::digit;
            // The order of the two conditions matters. The bottom right key also lies in the last
            // column, so it is first marked as a function key and then overridden as the equals
            // key.
            if (r == 0 || c == 3) expected = KeyBackground::function;
            if (r == 4 && c == 3) expected = KeyBackground::equals;
            EXPECT_EQ(rows[r][c].background, expected) << rows[r][c].label;
        }
    }
}

TEST(KeypadLayout, EveryKeyHasAnAccessibleNameOfItsOwn) {
    std::set<std::string> names;
    for (const auto& row : keypadRows("AC", ".")) {
        for (const KeyDefinition& key : row) {
            EXPECT_FALSE(key.accessibleName.empty()) << key.label;
            names.insert(key.accessibleName);
        }
    }
    // The set drops duplicates, so five rows of four keys reach 20 only if no two keys share a
    // name.
    EXPECT_EQ(names.size(), 20U);
}

}  // namespace
}  // namespace zentaro::keypad
