#include "app/CalculatorModel.h"

#include "app/AppHistory.h"
#include "app/Paste.h"
#include "core/Calculator.h"
#include "core/SharedInstances.h"
#include "intents/KeyIntents.h"
#include "keypad/KeyboardKeys.h"
#include "keypad/KeyPress.h"
#include "platform/qt/Clipboard.h"

namespace zentaro::app {

CalculatorModel::CalculatorModel(QObject* parent)
    : CalculatorModel(core::sharedUserDefaults(), core::sharedCalculator(), parent) {}

CalculatorModel::CalculatorModel(core::UserDefaults& userDefaults, core::Calculator& calculator, QObject* parent)
    : CalculationDisplay(keypad::calculatedDisplayReading(userDefaults, keypad::storedCalculation(userDefaults, calculator)),
                         QString::fromStdString(calculator.decimalSeparator()), parent),
      calculator_(calculator) {
    keypad::KeyPress::setModelContext(&appHistoryContext());
    followPresses(false, true);
    followStore(userDefaults.database().path());
    refresh();
}

void CalculatorModel::copyResult() const { platform::Clipboard::system().setText(result()); }

void CalculatorModel::copyExpression() const { platform::Clipboard::system().setText(expressionText()); }

bool CalculatorModel::paste() {
    const std::optional<QString> text = platform::Clipboard::system().text();
    if (!text) return false;
    // Whether the text evaluates is found out on the press thread, in turn with the keys pressed before.
    keypad::KeyPress::instance().run(QString(), true, [clipboardText = text->toStdString(), &calculator = calculator_] {
        const std::optional<std::string> key = pastedKeyText(clipboardText, calculator);
        if (!key) return false;
        // As a widget key, without a history context: what the key-press intent does.
        intents::CAppIntent(*key, true).perform();
        return true;
    });
    return true;
}

bool CalculatorModel::typeKey(int key, const QString& text, int modifiers) {
    const QString identifier =
        keypad::keyForKeyboard(key, text, Qt::KeyboardModifiers(modifiers), decimalSeparator());
    if (identifier.isEmpty()) return false;
    keypad::KeyPress::instance().press(identifier, false);
    return true;
}

}  // namespace zentaro::app
