// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QTimer>

class QJSEngine;
class QQmlEngine;

namespace zentaro::keypad {

class KeyPress;

// The short notice a window shows when something the user did was not saved: a key, an "=", a history record
// or a setting. It says what was lost and why, stays until the next write succeeds or a while has passed, and
// is one per process, shown by every window of it (NoticeBanner).
class StoreNotice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // What was not saved, as one short sentence; empty while there is nothing to tell.
    Q_PROPERTY(QString text READ text NOTIFY changed)
    // Why, naming the store.
    Q_PROPERTY(QString reason READ reason NOTIFY changed)
public:
    // Made by the surface session only: QML takes the session's instance (create), never one of its own.
    explicit StoreNotice(QObject* parent);
    // The instance of the session exposed to the engine.
    static StoreNotice* create(QQmlEngine* engine, QJSEngine*);

    QString text() const { return text_; }
    QString reason() const { return reason_; }

    // Shows the notice, from any thread; logged too, for whoever reads the program's messages.
    void show(const QString& what, const QString& reason);
    Q_INVOKABLE void dismiss();
    // Shows what `keyPress` could not write, and clears the notice once a press is written.
    void follow(KeyPress& keyPress);

    // How long a notice stays when nothing else happens.
    static constexpr int shownMilliseconds = 10000;

signals:
    void changed();

private:
    QString text_;
    QString reason_;
    QTimer expiry_;
};

}  // namespace zentaro::keypad
