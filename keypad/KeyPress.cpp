#include "keypad/KeyPress.h"

#include "core/Calculator.h"
#include "core/Session.h"
#include "intents/KeyIntents.h"
#include "keypad/DisplayNormaliser.h"
#include "keypad/SurfaceSession.h"
#include "keypad/WorkerThread.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>

#include <exception>

namespace zentaro::keypad {

KeyPress::KeyPress(core::Session& session, core::HistoryContext& appHistoryContext)
    : session_(session),
      appHistoryContext_(appHistoryContext),
      pressThread_(std::make_unique<WorkerThread>(QStringLiteral("key presses"))) {}

KeyPress::~KeyPress() { finishPresses(); }

KeyPress* KeyPress::create(QQmlEngine* engine, QJSEngine*) {
    KeyPress* keyPress = &SurfaceSession::of(engine).keyPress();
    QJSEngine::setObjectOwnership(keyPress, QJSEngine::CppOwnership);
    return keyPress;
}

void KeyPress::finishPresses() {
    if (pressThread_) {
        pressThread_->finish();
        pressThread_.reset();
    }
}

void KeyPress::press(const QString& key, bool isWidget) {
    const std::string identifier = key.toStdString();
    run(key, isWidget, [this, identifier, isWidget] {
        if (isWidget) {
            intents::CAppIntent(identifier, true).perform(session_.keyHandler());
        } else {
            session_.keyHandler().handleButton(identifier, false, &appHistoryContext_);
            appHistoryContext_.save();  // saving after every press stands in for automatic saving
        }
        return true;
    });
}

void KeyPress::run(const QString& key, bool isWidget, std::function<bool()> intent) {
    if (!pressThread_) {
        qWarning("key %s not handled: the application has ended", qUtf8Printable(key));
        return;
    }
    pressThread_->post([this, key, isWidget, intent = std::move(intent)] { write(key, isWidget, intent); });
}

void KeyPress::afterPresses(std::function<bool()> job, QObject* context, std::function<void()> done) {
    if (!pressThread_) return;
    pressThread_->post([this, job = std::move(job), context = QPointer<QObject>(context), done = std::move(done)] {
        try {
            if (!job() || !done) return;
        } catch (const std::exception& error) {
            qWarning("%s", error.what());
            return;
        }
        QMetaObject::invokeMethod(
            this,
            [context, done] {
                if (context) done();
            },
            Qt::QueuedConnection);
    });
}

// Every surface used to calculate after each press, which stored the expression normalised before the next
// key; presses no longer wait for that, so the press stores its last number normalised itself (the rest is
// written again by the next calculation). Normalising runs outside the write lock, and the text is stored only
// if no other key changed it meanwhile.
DisplayState KeyPress::storeNormalised() {
    core::UserDefaults& store = session_.userDefaults();
    if (!normaliser_) normaliser_ = std::make_unique<DisplayNormaliser>(session_.calculator().localeName());
    const std::string equation = store.string(core::keys::equation).value_or("0");
    const std::int64_t decimals = store.integer(core::keys::decimals);
    std::string normalised = normaliser_->normalisedEnd(equation, decimals);
    // Spaces only: shown cleared, and left for the calculation to clear.
    const bool onlySpaces = normalised.empty();
    if (!onlySpaces && normalised != equation) {
        auto transaction = store.transaction();
        if (store.string(core::keys::equation) == equation) store.set(core::keys::equation, normalised);
        transaction.commit();
    }
    std::string result = store.string(core::keys::result).value_or("0");
    std::string storedResult = result;
    return makeDisplayState(onlySpaces ? std::string(1, '0') : std::move(normalised), std::move(result),
                            std::move(storedResult), decimals);
}

void KeyPress::write(const QString& key, bool isWidget, const std::function<bool()>& intent) {
    DisplayState state;
    try {
        if (!intent()) return;
        state = storeNormalised();
    } catch (const std::exception& error) {
        // A store that stays locked or fails keeps the calculation as it was; the window stays usable.
        qWarning("key %s not handled: %s", qUtf8Printable(key), error.what());
        return;
    }
    emit pressed(key, isWidget, state);
}

}  // namespace zentaro::keypad
