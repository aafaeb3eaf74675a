// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CalculatorModel.h"

#include "app/PastedKeyText.h"
#include "core/Session.h"
#include "intents/KeyIntents.h"
#include "keypad/KeyPress.h"
#include "keypad/KeyboardKeys.h"
#include "keypad/SurfaceSession.h"
#include "platform/qt/Clipboard.h"

namespace zentaro::app {

CalculatorModel::CalculatorModel(QObject* parent) : CalculationDisplay(parent) {}

// Begins at once on the given session, so the model has a reading as soon as it is constructed.
CalculatorModel::CalculatorModel(keypad::SurfaceSession& session, QObject* parent) : CalculationDisplay(parent) {
    beginWith(session);
}

void CalculatorModel::begin(keypad::SurfaceSession& session) {
    core::UserDefaults& userDefaults = session.core().userDefaults();
    core::Calculator& calculator = session.core().calculator();
    setReading(keypad::calculatedDisplayReading(userDefaults, keypad::storedCalculation(userDefaults, calculator)),
               QString::fromStdString(calculator.decimalSeparator()));
    followPresses(session.keyPress(), false, true);
    followStore(userDefaults.database().path());
    // Comes after both follow calls: a store change that lands between the first reading above and
    // the start of following is then picked up here.
    refresh();
}

void CalculatorModel::copyResult() const { session().clipboard().setText(result()); }

void CalculatorModel::copyExpression() const { session().clipboard().setText(equationText()); }

bool CalculatorModel::paste() {
    const std::optional<QString> text = session().clipboard().text();
    // Without text nothing is queued. True means only that the paste was queued; text that turns
    // out not to evaluate has returned true as well.
    if (!text) return false;
    // Whether the text evaluates is found out on the press thread, in turn with the keys pressed before.
    core::Session& core = session().core();
    // The work runs later, so it owns a copy of the clipboard text. The core is held by reference
    // and must outlive the queued press.
    session().keyPress().run(QString(), true,
                             [clipboardText = text->toStdString(), &core]() -> std::optional<core::PressOutcome> {
                                 const std::optional<std::string> key = pastedKeyText(clipboardText, core.calculator());
                                 // Text that gives no key ends here, before the key handler is
                                 // reached.
                                 if (!key) return std::nullopt;
                                 // As a widget key: what the key-press intent does.
                                 return intents::CAppIntent(*key, true).perform(core.keyHandler());
                             });
    return true;
}

bool CalculatorModel::typeKey(int key, const QString& text, int modifiers) {
    // QML hands the modifiers over as a plain int, so they are turned back into Qt's flags. The
    // decimal separator is the one currently displayed.
    const QString identifier = keypad::keyForKeyboard(key, text, Qt::KeyboardModifiers(modifiers), decimalSeparator());
    if (identifier.isEmpty()) return false;
    session().keyPress().press(identifier, false);
    return true;
}

}  // namespace zentaro::app
