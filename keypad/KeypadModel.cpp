// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/KeypadModel.h"

#include "keypad/Accent.h"
#include "keypad/KeypadLayout.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace zentaro::keypad {

// Builds the nested lists of maps that QML draws the keypad from, out of two key texts and one
// colour. A setter given a new value stores it and runs rebuild(), which makes all rows afresh and
// then announces them; an equal value stops there. The constructor runs rebuild() too, so the rows
// are filled from the defaults before any property is set.
KeypadModel::KeypadModel(QObject* parent) : QObject(parent), equalButtonColor_(Accent::systemOrange()) { rebuild(); }

void KeypadModel::setClearButton(const QString& text) {
    if (text == clearButton_) return;
    clearButton_ = text;
    rebuild();
}

void KeypadModel::setDecimalSeparator(const QString& text) {
    if (text == decimalSeparator_) return;
    decimalSeparator_ = text;
    rebuild();
}

void KeypadModel::setEqualButtonColor(const QColor& color) {
    if (color == equalButtonColor_) return;
    equalButtonColor_ = color;
    rebuild();
}

void KeypadModel::rebuild() {
    rows_.clear();
    for (const auto& row : keypadRows(clearButton_.toStdString(), decimalSeparator_.toStdString())) {
        QVariantList keys;
        for (const KeyDefinition& key : row) {
            // The equal button's colour is the default: a key keeps it unless its background is
            // function or digit, which take white at their own opacity.
            QColor color = equalButtonColor_;
            if (key.background == KeyBackground::function) color = QColor::fromRgbF(1, 1, 1, functionKeyOpacity);
            if (key.background == KeyBackground::digit) color = QColor::fromRgbF(1, 1, 1, digitKeyOpacity);
            keys.append(QVariantMap{
                {QStringLiteral("label"), QString::fromStdString(key.label)},
                {QStringLiteral("glyph"), QString::fromStdString(drawnLabel(key.label))},
                {QStringLiteral("identifier"), QString::fromStdString(key.identifier)},
                {QStringLiteral("color"), color},
                {QStringLiteral("accessibleName"), QCoreApplication::translate("Keypad", key.accessibleName.c_str())}});
        }
        // Wrapped so that the row stays one element; appending the bare list would join its keys
        // to rows_ one by one.
        rows_.append(QVariant(keys));
    }
    emit rowsChanged();
}

}  // namespace zentaro::keypad
