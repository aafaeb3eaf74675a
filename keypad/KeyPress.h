// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/WriteOutcome.h"
#include "keypad/DisplayState.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace zentaro::core {
class Session;
}  // namespace zentaro::core

namespace zentaro::keypad {

class DisplayNormaliser;
class WorkerThread;

// Where a keypad key goes. App mode calls the shared key handler; widget mode runs the key-press intent as a
// widget host would. The presses are written on a thread of their own, one after the other in the order
// pressed, so that a key never waits for the store on the interface thread and never waits behind an
// evaluation. A press or a history record that cannot be written is announced (notSaved), never only
// logged. The process's surface session holds the one instance.
class KeyPress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit KeyPress(core::Session& session);
    // The instance of the session exposed to the engine.
    static KeyPress* create(QQmlEngine* engine, QJSEngine*);
    ~KeyPress() override;

    Q_INVOKABLE void press(const QString& key, bool isWidget);
    // An intent that presses a key: what became of the press, or none when it pressed nothing after all.
    using Intent = std::function<std::optional<core::PressOutcome>()>;
    // Runs another intent that presses `key` (a control's set-value intent, a display control's action, a
    // paste) in turn with the presses.
    void run(const QString& key, bool isWidget, Intent intent);
    // Runs `job` on the press thread once every press made so far is written (a reload of the widgets that
    // should show them); when it returns true, `done` then runs on the interface thread unless `context`
    // has gone.
    void afterPresses(std::function<bool()> job, QObject* context = nullptr, std::function<void()> done = {});
    // Writes the presses made so far and ends the press thread; later presses are refused with a warning.
    void finishPresses();

signals:
    // After the key has been written, from the press thread: the calculation as the press left it, its
    // expression normalised (and stored so) and nothing evaluated. Hosts show it and read again.
    void pressed(const QString& key, bool isWidget, const zentaro::keypad::DisplayState& state);
    // From the press thread: something of a press was not written. `what` says what was lost in a short
    // sentence for a notice, `reason` why (naming the store).
    void notSaved(const QString& key, bool isWidget, const QString& what, const QString& reason);
    // From the press thread: a press was written whole, so a notice of an earlier failure is out of date.
    void saved();

private:
    void write(const QString& key, bool isWidget, const Intent& intent);
    void announce(const QString& key, bool isWidget, const core::PressOutcome& outcome);
    // On the press thread: stores the written expression normalised; what the surfaces show until their
    // evaluation is ready.
    DisplayState storeNormalised();

    core::Session& session_;

    std::unique_ptr<WorkerThread> pressThread_;
    std::unique_ptr<DisplayNormaliser> normaliser_;  // used on the press thread only
};

}  // namespace zentaro::keypad
