#include "keypad/KeyPress.h"

#include "core/UserDefaultsController.h"
#include "intents/KeyIntents.h"

#include <QJSEngine>

#include <atomic>
#include <exception>

namespace zentaro::keypad {
namespace {

std::atomic<core::HistoryContext*> modelContext{nullptr};

}  // namespace

KeyPress& KeyPress::instance() {
    static KeyPress* const keyPress = new KeyPress;  // lives as long as the process, like the handler
    return *keyPress;
}

KeyPress* KeyPress::create(QQmlEngine*, QJSEngine*) {
    KeyPress* keyPress = &instance();
    QJSEngine::setObjectOwnership(keyPress, QJSEngine::CppOwnership);
    return keyPress;
}

void KeyPress::setModelContext(core::HistoryContext* context) { modelContext = context; }

void KeyPress::press(const QString& key, bool isWidget) {
    const std::string identifier = key.toStdString();
    try {
        if (isWidget) {
            intents::CAppIntent(identifier, true).perform();
        } else {
            core::UserDefaultsController::shared().handleButton(identifier, false, modelContext.load());
        }
    } catch (const std::exception& error) {
        // A store that stays locked or fails keeps the calculation as it was; the window stays usable.
        qWarning("key %s not handled: %s", qUtf8Printable(key), error.what());
        return;
    }
    emit pressed(key, isWidget);
}

}  // namespace zentaro::keypad
