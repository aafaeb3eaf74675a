// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/KeyboardKeys.h"

#include "core/KeyNames.h"

namespace zentaro::keypad {

QString keyForKeyboard(int key, const QString& text, Qt::KeyboardModifiers modifiers, const QString& decimalSeparator) {
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString::fromUtf8(core::keyNames::equals);
    case Qt::Key_Backspace:
        return QString::fromUtf8(core::keyNames::backspace);
    case Qt::Key_Escape:
        return QString::fromUtf8(core::keyNames::allClear);
    case Qt::Key_Period:
    case Qt::Key_Comma:
        // Either key types the locale's decimal separator: nobody types a grouping separator by hand, and a
        // "." dropped in German (or a "," in English) would lose the number's fraction without a sign.
        return decimalSeparator;
    default:
        break;
    }
    if (!decimalSeparator.isEmpty() && text == decimalSeparator) return decimalSeparator;
    if (text.size() != 1) return {};
    const QChar character = text.front();
    if (character >= u'0' && character <= u'9') return text;
    switch (character.unicode()) {
    case u'+':
    case u'%':
    case u'=':
    case u'\u00D7':
    case u'\u00F7':
        return text;
    case u'-':
    case u'\u2013':
    case u'\u2212':
        return QStringLiteral("-");
    case u'*':
        return QStringLiteral("\u00D7");
    case u'/':
        return QStringLiteral("\u00F7");
    default:
        return {};
    }
}

}  // namespace zentaro::keypad
