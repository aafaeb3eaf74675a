// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <Qt>

namespace zentaro::keypad {

// The keypad key a physical key types, or "" when it types none: digits, the decimal separator (also the
// numeric keypad's decimal key), + - * / as "+", "-", "×", "÷", "%", Enter or "=" as "=", Backspace as
// "⌫" and Escape as "AC". Keys held with Ctrl, Alt or Meta type nothing (they are shortcuts).
QString keyForKeyboard(int key, const QString& text, Qt::KeyboardModifiers modifiers, const QString& decimalSeparator);

}  // namespace zentaro::keypad
