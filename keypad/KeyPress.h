#pragma once

#include "keypad/DisplayState.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QQmlEngine;
class QJSEngine;

namespace zentaro::core {
class HistoryContext;
class Session;
}  // namespace zentaro::core

namespace zentaro::keypad {

class DisplayNormaliser;
class WorkerThread;

// Where a keypad key goes. App mode calls the shared key handler with the host's history context;
// widget mode runs the key-press intent as a widget host would. The presses are written on a thread of
// their own, one after the other in the order pressed, so that a key never waits for the store on the
// interface thread and never waits behind an evaluation. The process's surface session holds the one
// instance.
class KeyPress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // App-mode keys hand `appHistoryContext` to the key handler (the host's "environment") and save it
    // after each press.
    KeyPress(core::Session& session, core::HistoryContext& appHistoryContext);
    // The instance of the session exposed to the engine.
    static KeyPress* create(QQmlEngine* engine, QJSEngine*);
    ~KeyPress() override;

    Q_INVOKABLE void press(const QString& key, bool isWidget);
    // Runs another intent that presses `key` (a control's set-value intent, a display control's action, a
    // paste) in turn with the presses; it returns false when it pressed nothing after all.
    void run(const QString& key, bool isWidget, std::function<bool()> intent);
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

private:
    void write(const QString& key, bool isWidget, const std::function<bool()>& intent);
    // On the press thread: stores the written expression normalised; what the surfaces show until their
    // evaluation is ready.
    DisplayState storeNormalised();

    core::Session& session_;
    core::HistoryContext& appHistoryContext_;

    std::unique_ptr<WorkerThread> pressThread_;
    std::unique_ptr<DisplayNormaliser> normaliser_;  // used on the press thread only
};

}  // namespace zentaro::keypad
