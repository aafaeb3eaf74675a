// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/KeyboardKeys.h"

#include <gtest/gtest.h>

namespace zentaro::keypad {
namespace {

// Checks how keyForKeyboard turns a physical key press into the text of a keypad key. Each row
// gives the key code, the text the press produced, the modifiers and the locale's decimal
// separator, and then the expected keypad text.
struct KeyRow {
    int key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
    const char* separator;
    const char* typed;
};

// GoogleTest finds this by argument lookup and uses it to name a failing row, which it would
// otherwise print as raw bytes.
void PrintTo(const KeyRow& row, std::ostream* out) { *out << "key " << row.key << " text '" << row.text << "'"; }

class Keyboard : public ::testing::TestWithParam<KeyRow> {};

TEST_P(Keyboard, TypesTheKeypadKey) {
    const KeyRow& row = GetParam();
    EXPECT_EQ(keyForKeyboard(row.key, QString::fromUtf8(row.text), row.modifiers, QString::fromUtf8(row.separator)),
              QString::fromUtf8(row.typed));
}

// Neither the key code nor the text is enough alone. Return carries a carriage return yet types
// "=", while a key with an unknown code is recognised by its text, so U+2212 becomes the
// hyphen-minus. The star and slash become the signs U+00D7 and U+00F7 that the keypad uses, and
// Escape becomes "AC". Shift and the keypad modifier do not stop a key from typing.
INSTANTIATE_TEST_SUITE_P(
    Keys, Keyboard,
    ::testing::Values(KeyRow{Qt::Key_7, "7", {}, ".", "7"}, KeyRow{Qt::Key_0, "0", Qt::KeypadModifier, ".", "0"},
                      KeyRow{Qt::Key_Period, ".", {}, ".", "."}, KeyRow{Qt::Key_Comma, ",", {}, ",", ","},
                      // Both keys type the locale's decimal separator, never a grouping separator.
                      KeyRow{Qt::Key_Comma, ",", {}, ".", "."}, KeyRow{Qt::Key_Period, ".", {}, ",", ","},
                      KeyRow{Qt::Key_Period, ".", Qt::KeypadModifier, ",", ","},
                      KeyRow{Qt::Key_Plus, "+", {}, ".", "+"}, KeyRow{Qt::Key_Minus, "-", {}, ".", "-"},
                      KeyRow{Qt::Key_Asterisk, "*", {}, ".", "\u00D7"}, KeyRow{Qt::Key_Slash, "/", {}, ".", "\u00F7"},
                      KeyRow{Qt::Key_Percent, "%", Qt::ShiftModifier, ".", "%"},
                      KeyRow{Qt::Key_Equal, "=", {}, ".", "="}, KeyRow{Qt::Key_Return, "\r", {}, ".", "="},
                      KeyRow{Qt::Key_Enter, "\r", Qt::KeypadModifier, ".", "="},
                      KeyRow{Qt::Key_Backspace, "\b", {}, ".", "\u232B"}, KeyRow{Qt::Key_Escape, "\x1b", {}, ".", "AC"},
                      KeyRow{Qt::Key_C, "c", Qt::ControlModifier, ".", ""},
                      KeyRow{Qt::Key_7, "7", Qt::AltModifier, ".", ""}, KeyRow{Qt::Key_A, "a", {}, ".", ""},
                      KeyRow{Qt::Key_Space, " ", {}, ".", ""}, KeyRow{Qt::Key_unknown, "\u2212", {}, ".", "-"},
                      KeyRow{Qt::Key_unknown, "\u00D7", {}, ".", "\u00D7"}, KeyRow{Qt::Key_unknown, "", {}, ".", ""}));

}  // namespace
}  // namespace zentaro::keypad
