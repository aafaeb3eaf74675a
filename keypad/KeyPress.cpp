// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/KeyPress.h"

#include "core/Calculator.h"
#include "core/Session.h"
#include "intents/KeyIntents.h"
#include "keypad/DisplayNormaliser.h"
#include "keypad/SurfaceSession.h"
#include "keypad/WorkerThread.h"
#include "platform/qt/LogCategories.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>

#include <exception>

namespace zentaro::keypad {

KeyPress::KeyPress(core::Session& session)
    : session_(session), pressThread_(std::make_unique<WorkerThread>(QStringLiteral("key presses"))) {}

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
    run(key, isWidget, [this, identifier, isWidget]() -> std::optional<core::PressOutcome> {
        if (isWidget) return intents::CAppIntent(identifier, true).perform(session_.keyHandler());
        return session_.keyHandler().handleButton(identifier, false);
    });
}

void KeyPress::run(const QString& key, bool isWidget, Intent intent) {
    if (!pressThread_) {
        qCWarning(logging::store, "key %s not handled: the application has ended", qUtf8Printable(key));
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
            qCWarning(logging::store, "%s", error.what());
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

void KeyPress::write(const QString& key, bool isWidget, const Intent& intent) {
    DisplayState state;
    try {
        const std::optional<core::PressOutcome> outcome = intent();
        if (!outcome) return;
        announce(key, isWidget, *outcome);
        // Also after a failed press: the surfaces show what the store holds.
        state = storeNormalised();
    } catch (const std::exception& error) {
        // The store could not even be read: the calculation on screen stays as it was.
        emit notSaved(key, isWidget, tr("The key was not saved."), QString::fromUtf8(error.what()));
        return;
    }
    emit pressed(key, isWidget, state);
}

void KeyPress::announce(const QString& key, bool isWidget, const core::PressOutcome& outcome) {
    if (outcome.written()) {
        emit saved();
        return;
    }
    if (!outcome.press.written()) {
        const QString what =
            key == QLatin1String("=") ? tr("The calculation was not finished.") : tr("The key was not saved.");
        emit notSaved(key, isWidget, what, QString::fromStdString(outcome.press.reason));
    } else {
        emit notSaved(key, isWidget, tr("This calculation was not saved in the history."),
                      QString::fromStdString(outcome.history.reason));
    }
}

}  // namespace zentaro::keypad
