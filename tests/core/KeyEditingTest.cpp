// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad's editing rules on the expression alone, without a store.
#include "core/KeyEditing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zentaro::core {
namespace {

using Kind = KeyEdit::Kind;

struct EditRow {
    std::optional<std::string> equation;  // nullopt: nothing stored yet
    const char* key;
    Kind kind;
    const char* edited = "";  // the new expression, for changed and replaced
    const char* decimal = ".";
    const char* grouping = ",";
};

void PrintTo(const EditRow& row, std::ostream* out) {
    *out << '"' << row.equation.value_or("(none)") << "\" + \"" << row.key << "\" with '" << row.decimal << "'";
}

class KeyEditingTest : public ::testing::TestWithParam<EditRow> {};

TEST_P(KeyEditingTest, EachKeyEditsTheExpressionByTheKeypadsRules) {
    const EditRow& row = GetParam();
    const KeyEdit edit = editForKey(row.equation, row.key, row.decimal, row.grouping);
    EXPECT_EQ(edit.kind, row.kind);
    const bool writes = row.kind == Kind::changed || row.kind == Kind::replaced;
    EXPECT_EQ(edit.equation, writes ? std::string(row.edited) : std::string());
}

INSTANTIATE_TEST_SUITE_P(
    Rules, KeyEditingTest,
    ::testing::Values(
        // Appending: digits and operators follow; the first operator stays; nothing but a digit may start.
        EditRow{"12", "3", Kind::changed, "123"}, EditRow{"12", "+", Kind::changed, "12+"},
        EditRow{"12+", "\u00D7", Kind::unchanged}, EditRow{"12+", "4", Kind::changed, "12+4"},
        EditRow{"", "+", Kind::unchanged}, EditRow{"", "%", Kind::unchanged}, EditRow{"", "7", Kind::changed, "7"},
        EditRow{std::nullopt, "7", Kind::changed, "7"},
        // A percent sign follows a number once, and only an operator follows it.
        EditRow{"50", "%", Kind::changed, "50%"}, EditRow{"50%", "%", Kind::unchanged},
        EditRow{"50%", "3", Kind::unchanged}, EditRow{"50%", "\u00F7", Kind::changed, "50%\u00F7"},
        EditRow{"5+", "%", Kind::unchanged},
        // Twelve digits make a number full; the decimal separator counts, grouping separators do not.
        EditRow{"123456789012", "3", Kind::unchanged}, EditRow{"123456789012", "-", Kind::changed, "123456789012-"},
        EditRow{"12345678901.", "2", Kind::unchanged}, EditRow{"123,456,789,01", "2", Kind::changed, "123,456,789,012"},
        // The decimal separator: once per number, never after a percent sign; the locale's own.
        EditRow{"3", ".", Kind::changed, "3."}, EditRow{"3.5", ".", Kind::unchanged},
        EditRow{"3.5+2", ".", Kind::changed, "3.5+2."}, EditRow{"5%", ".", Kind::unchanged},
        EditRow{"3", ",", Kind::changed, "3,", ",", "."}, EditRow{"3,5", ",", Kind::unchanged, "", ",", "."},
        // A pasted text replaces a bare 0 (and what "=" carried), and follows anything else.
        EditRow{"0", "12+3", Kind::replaced, "12+3"}, EditRow{"", "sin(1)", Kind::replaced, "sin(1)"},
        EditRow{"4+", "12", Kind::changed, "4+12"},
        // "+/-": the sign of the last number, before its exponent; a lone minus clears.
        EditRow{"12", "+/-", Kind::changed, "-12"}, EditRow{"-12", "+/-", Kind::changed, "12"},
        EditRow{"3+12", "+/-", Kind::changed, "3-12"}, EditRow{"3-12", "+/-", Kind::changed, "3+12"},
        EditRow{"3\u00D712", "+/-", Kind::changed, "3\u00D7-12"}, EditRow{"5E12", "+/-", Kind::changed, "-5E12"},
        EditRow{"1.5E-7", "+/-", Kind::changed, "-1.5E-7"}, EditRow{"-", "+/-", Kind::cleared},
        EditRow{"1,234", "+/-", Kind::changed, "-1,234"},
        // "⌫" takes one user-perceived character; the last one clears; nothing stored stays so.
        EditRow{"12+", "\u232B", Kind::changed, "12"}, EditRow{"2\u00F7", "\u232B", Kind::changed, "2"},
        EditRow{"7", "\u232B", Kind::cleared}, EditRow{std::nullopt, "\u232B", Kind::unchanged},
        // "AC" and "C" clear whatever stands.
        EditRow{"12+3", "AC", Kind::cleared}, EditRow{std::nullopt, "C", Kind::cleared}));

}  // namespace
}  // namespace zentaro::core
