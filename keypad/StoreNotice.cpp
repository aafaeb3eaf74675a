// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/StoreNotice.h"

#include "keypad/KeyPress.h"
#include "keypad/SurfaceSession.h"
#include "platform/qt/LogCategories.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QThread>

namespace zentaro::keypad {

// Holds one message with its reason and withdraws it when a single-shot timer runs out. show()
// sets the texts and dismiss() clears them, both on the object's own thread; follow() lets the
// outcome of key presses drive the two.
StoreNotice::StoreNotice(QObject* parent) : QObject(parent) {
    expiry_.setSingleShot(true);
    expiry_.setInterval(shownMilliseconds);
    connect(&expiry_, &QTimer::timeout, this, &StoreNotice::dismiss);
}

StoreNotice* StoreNotice::create(QQmlEngine* engine, QJSEngine*) {
    StoreNotice* notice = &SurfaceSession::of(engine).storeNotice();
    // The session owns the notice; without this the QML engine would take the singleton as its own
    // and delete it.
    QJSEngine::setObjectOwnership(notice, QJSEngine::CppOwnership);
    return notice;
}

void StoreNotice::show(const QString& what, const QString& reason) {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, what, reason] { show(what, reason); }, Qt::QueuedConnection);
        return;
    }
    qCWarning(logging::store, "%s %s", qUtf8Printable(what), qUtf8Printable(reason));
    // Comes before the comparison, so a repeated failure stays for the full time again though no
    // text changes.
    expiry_.start();
    if (what == text_ && reason == reason_) return;
    text_ = what;
    reason_ = reason;
    emit changed();
}

void StoreNotice::dismiss() {
    expiry_.stop();
    if (text_.isEmpty()) return;
    text_.clear();
    reason_.clear();
    emit changed();
}

void StoreNotice::follow(KeyPress& keyPress) {
    // Both signals come from the press thread; the notice changes on its own thread.
    connect(&keyPress, &KeyPress::notSaved, this,
            [this](const QString&, bool, const QString& what, const QString& reason) { show(what, reason); });
    // The default connection queues the call when the signal comes from another thread. dismiss()
    // needs that, as it stops the timer without a thread check of its own.
    connect(&keyPress, &KeyPress::saved, this, &StoreNotice::dismiss);
}

}  // namespace zentaro::keypad
