// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <memory>

class QJSEngine;
class QQmlEngine;

namespace zentaro::core {
class Session;
}

namespace zentaro::platform {
class Clipboard;
class LinkOpener;
class WidgetCenter;
}  // namespace zentaro::platform

namespace zentaro::keypad {

class KeyPress;
class StoreNotice;

// What every calculator surface of one process works with: the core session (stores, Calculator, key
// handler), the press thread, the clipboard, the link opener and the widget centre. Each program's main
// builds one over the objects it chose (a test over its doubles) and hands it on: C++ models take it in
// their constructors, and what QML creates finds the one exposed to its engine.
class SurfaceSession : public QObject {
    Q_OBJECT
public:
    SurfaceSession(core::Session& core, platform::LinkOpener& links, platform::Clipboard& clipboard,
                   platform::WidgetCenter& widgetCenter);
    // The presses made so far are written before the session goes.
    ~SurfaceSession() override;

    core::Session& core() { return core_; }
    KeyPress& keyPress() { return *keyPress_; }
    // What this process's windows say when something was not saved.
    StoreNotice& storeNotice() { return *storeNotice_; }
    platform::LinkOpener& links() { return links_; }
    platform::Clipboard& clipboard() { return clipboard_; }
    platform::WidgetCenter& widgetCenter() { return widgetCenter_; }

    // Asks every widget and control this process shows for a fresh timeline.
    void reloadTimelines() { emit timelinesReloadRequested(); }

    // What QML creates in `engine` works on this session from then on.
    void exposeTo(QQmlEngine& engine);
    // The session exposed to `engine`, or to the engine that created `qmlObject`. A model made by an engine
    // without one is a fault of the program, which stops with a message.
    static SurfaceSession& of(const QJSEngine* engine);
    static SurfaceSession& of(const QObject* qmlObject);

signals:
    void timelinesReloadRequested();

private:
    core::Session& core_;
    platform::LinkOpener& links_;
    platform::Clipboard& clipboard_;
    platform::WidgetCenter& widgetCenter_;
    std::unique_ptr<StoreNotice> storeNotice_;
    std::unique_ptr<KeyPress> keyPress_;  // last: its thread is joined first
};

}  // namespace zentaro::keypad
