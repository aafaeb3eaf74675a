#pragma once

#include "keypad/DisplayState.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QQmlEngine;
class QJSEngine;

namespace zentaro::core {
class HistoryContext;
}

namespace zentaro::keypad {

class DisplayNormaliser;
class WorkerThread;

// Where a keypad key goes. App mode calls the shared key handler with the host's history context;
// widget mode runs the key-press intent as a widget host would. The presses are written on a thread of
// their own, one after the other in the order pressed, so that a key never waits for the store on the
// interface thread and never waits behind an evaluation. One instance per process.
class KeyPress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static KeyPress& instance();
    static KeyPress* create(QQmlEngine*, QJSEngine*);
    ~KeyPress() override;

    // The history context handed to the key handler in app mode (the host's "environment"), saved after
    // each press; none means the process-wide context, which saves at once.
    static void setModelContext(core::HistoryContext* context);

    Q_INVOKABLE void press(const QString& key, bool isWidget);
    // Runs another intent that presses `key` (a control's set-value intent, a display control's action, a
    // paste) in turn with the presses; it returns false when it pressed nothing after all.
    void run(const QString& key, bool isWidget, std::function<bool()> intent);
    // Runs `job` on the press thread once every press made so far is written (a reload of the widgets that
    // should show them); when it returns true, `done` then runs on the interface thread unless `context`
    // has gone.
    void afterPresses(std::function<bool()> job, QObject* context = nullptr, std::function<void()> done = {});

signals:
    // After the key has been written, from the press thread: the calculation as the press left it, its
    // expression normalised (and stored so) and nothing evaluated. Hosts show it and read again.
    void pressed(const QString& key, bool isWidget, const zentaro::keypad::DisplayState& state);

private:
    KeyPress();
    void write(const QString& key, bool isWidget, const std::function<bool()>& intent);
    // On the press thread: stores the written expression normalised; what the surfaces show until their
    // evaluation is ready.
    DisplayState storeNormalised();
    // When the application goes: the presses made so far are written, then the thread is joined.
    static void finishPresses();

    std::unique_ptr<WorkerThread> pressThread_;
    std::unique_ptr<DisplayNormaliser> normaliser_;  // used on the press thread only
};

}  // namespace zentaro::keypad
