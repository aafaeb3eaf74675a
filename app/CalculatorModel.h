// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypad/CalculationDisplay.h"
#include "keypad/SessionBound.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace zentaro::app {

// What CalculatorView shows: the stored expression and result calculated with the user's decimals, brought
// up to date after each key press here and whenever another program changes the shared store.
// The base is named in full so that QML's type tools find it in the keypad module.
class CalculatorModel : public zentaro::keypad::CalculationDisplay, public keypad::SessionBound {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
public:
    // Made by QML: begins on its engine's session.
    explicit CalculatorModel(QObject* parent = nullptr);
    explicit CalculatorModel(keypad::SurfaceSession& session, QObject* parent = nullptr);

    Q_INVOKABLE void copyResult() const;
    Q_INVOKABLE void copyExpression() const;
    // Pastes the clipboard as one key press when it evaluates; false when there is nothing to paste.
    Q_INVOKABLE bool paste();
    // A physical key: presses the keypad key it types; false when it types none.
    Q_INVOKABLE bool typeKey(int key, const QString& text, int modifiers);

private:
    void begin(keypad::SurfaceSession& session) override;
};

}  // namespace zentaro::app
