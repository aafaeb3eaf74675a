#include "widgetui/TodayCalculatorModel.h"

#include "core/Calculator.h"
#include "core/SharedInstances.h"
#include "core/UserDefaultsController.h"
#include "intents/TodayController.h"
#include "keypad/KeyPress.h"
#include "keypad/KeyboardKeys.h"
#include "platform/qt/StoreWatcher.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>

namespace zentaro::widgetui {

TodayCalculatorModel::TodayCalculatorModel(QObject* parent) : QObject(parent) {
    try {
        core::UserDefaultsController::shared();  // registers the defaults the three values fall back to
        watcher_ = std::make_unique<platform::StoreWatcher>(core::sharedUserDefaults().database().path());
        connect(watcher_.get(), &platform::StoreWatcher::changed, this, &TodayCalculatorModel::refresh);
    } catch (const std::exception& error) {
        qWarning("the shared store is not available: %s", error.what());
    }
    connect(&keypad::KeyPress::instance(), &keypad::KeyPress::pressed, this, &TodayCalculatorModel::refresh);
    refresh();
}

TodayCalculatorModel::~TodayCalculatorModel() = default;

QString TodayCalculatorModel::decimalSeparator() const {
    try {
        return QString::fromStdString(core::sharedCalculator().decimalSeparator());
    } catch (const std::exception& error) {
        qWarning("the calculator is not available: %s", error.what());
        return QStringLiteral(".");
    }
}

bool TodayCalculatorModel::typeKey(int key, const QString& text, int modifiers) {
    const QString identifier = keypad::keyForKeyboard(key, text, Qt::KeyboardModifiers(modifiers), decimalSeparator());
    if (identifier.isEmpty()) return false;
    keypad::KeyPress::instance().press(identifier, true);
    return true;
}

void TodayCalculatorModel::refresh() {
    try {
        core::UserDefaults& store = core::sharedUserDefaults();
        const std::string result = store.string(core::keys::result).value_or("0");
        equation_ = QString::fromStdString(store.string(core::keys::equation).value_or("0"));
        result_ = QString::fromStdString(result);
        decimals_ = static_cast<int>(std::clamp<std::int64_t>(store.integer(core::keys::decimals), INT_MIN, INT_MAX));
        topLine_ = QString::fromStdString(intents::TodayViewController::topLine(result));
    } catch (const std::exception& error) {
        // A store that stays locked keeps the last values on screen until the next change.
        qWarning("the calculation could not be read: %s", error.what());
        return;
    }
    ++redraws_;
    emit changed();
}

}  // namespace zentaro::widgetui
