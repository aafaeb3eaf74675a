// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/TodayCalculatorModel.h"

#include "core/Session.h"
#include "keypad/KeyPress.h"
#include "keypad/KeyboardKeys.h"
#include "keypad/SurfaceSession.h"

namespace zentaro::widgetui {

// Binds a calculation display to the session's stored calculation and turns typed keys into keypad
// presses. Binding first sets the reading and the decimal separator, then follows the store and
// the key presses, and asks for the first refresh last, when all of it is in place. A typed key
// goes to the same KeyPress object that the display follows, so its effect comes back by that path
// and not from typeKey itself.
TodayCalculatorModel::TodayCalculatorModel(QObject* parent) : CalculationDisplay(parent) {}

TodayCalculatorModel::TodayCalculatorModel(keypad::SurfaceSession& session, QObject* parent)
    : CalculationDisplay(parent) {
    beginWith(session);
}

void TodayCalculatorModel::begin(keypad::SurfaceSession& session) {
    core::Session& core = session.core();
    setReading(keypad::storedDisplayReading(core.userDefaults(), core.calculator().localeName()),
               QString::fromStdString(core.calculator().decimalSeparator()));
    followStore(core.userDefaults().database().path());
    // A press shows its normalised expression at once; nothing is evaluated.
    followPresses(session.keyPress(), false, false);
    refresh();
}

bool TodayCalculatorModel::typeKey(int key, const QString& text, int modifiers) {
    const QString identifier = keypad::keyForKeyboard(key, text, Qt::KeyboardModifiers(modifiers), decimalSeparator());
    // No keypad key matched, so nothing is pressed and the caller can let the event go elsewhere.
    if (identifier.isEmpty()) return false;
    session().keyPress().press(identifier, true);
    return true;
}

}  // namespace zentaro::widgetui
