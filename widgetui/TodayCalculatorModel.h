#pragma once

#include "keypad/CalculationDisplay.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zentaro::widgetui {

// What the Today calculator shows: the shared store's expression (normalised, as every surface shows it
// after a press), its "Error" top line and decimals. It never evaluates. Read again after each key pressed
// here and whenever another program changes the store.
class TodayCalculatorModel : public keypad::CalculationDisplay {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TodayCalculatorModel(QObject* parent = nullptr);

    // A key typed on the keyboard presses the keypad key it stands for, as a tap on that key would.
    // False when it stands for none.
    Q_INVOKABLE bool typeKey(int key, const QString& text, int modifiers);
};

}  // namespace zentaro::widgetui
