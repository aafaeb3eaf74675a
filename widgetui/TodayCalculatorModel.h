// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypad/CalculationDisplay.h"
#include "keypad/SessionBound.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace zentaro::widgetui {

// What the Today calculator shows: the shared store's expression (normalised, as every surface shows it
// after a press), its "Error" top line and decimals. It never evaluates. Read again after each key pressed
// here and whenever another program changes the store.
// The base is named in full so that QML's type tools find it in the keypad module.
class TodayCalculatorModel : public zentaro::keypad::CalculationDisplay, public keypad::SessionBound {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
public:
    // Made by QML: begins on its engine's session.
    explicit TodayCalculatorModel(QObject* parent = nullptr);
    explicit TodayCalculatorModel(keypad::SurfaceSession& session, QObject* parent = nullptr);

    // A key typed on the keyboard presses the keypad key it stands for, as a tap on that key would.
    // False when it stands for none.
    Q_INVOKABLE bool typeKey(int key, const QString& text, int modifiers);

private:
    void begin(keypad::SurfaceSession& session) override;
};

}  // namespace zentaro::widgetui
