#include "widgetui/TodayCalculatorModel.h"

#include "core/Calculator.h"
#include "core/SharedInstances.h"
#include "core/UserDefaultsController.h"
#include "keypad/KeyPress.h"
#include "keypad/KeyboardKeys.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace zentaro::widgetui {
namespace {

// The panel stays up when the store cannot be opened: it shows "0" and each reading says why in the log.
keypad::DisplayReading todayReading() {
    try {
        core::UserDefaultsController::shared();  // registers the defaults the values fall back to
        return keypad::storedDisplayReading(core::sharedUserDefaults(), core::sharedCalculator().localeName());
    } catch (const std::exception& error) {
        qWarning("the shared store is not available: %s", error.what());
        return [message = std::string(error.what())]() -> keypad::DisplayState { throw std::runtime_error(message); };
    }
}

QString todayDecimalSeparator() {
    try {
        return QString::fromStdString(core::sharedCalculator().decimalSeparator());
    } catch (const std::exception&) {
        return QStringLiteral(".");
    }
}

}  // namespace

TodayCalculatorModel::TodayCalculatorModel(QObject* parent)
    : CalculationDisplay(todayReading(), todayDecimalSeparator(), parent) {
    try {
        followStore(core::sharedUserDefaults().database().path());
    } catch (const std::exception& error) {
        qWarning("the shared store is not watched: %s", error.what());
    }
    // A press shows its normalised expression at once; nothing is evaluated.
    followPresses(false, false);
    refresh();
}

bool TodayCalculatorModel::typeKey(int key, const QString& text, int modifiers) {
    const QString identifier = keypad::keyForKeyboard(key, text, Qt::KeyboardModifiers(modifiers), decimalSeparator());
    if (identifier.isEmpty()) return false;
    keypad::KeyPress::instance().press(identifier, true);
    return true;
}

}  // namespace zentaro::widgetui
