#pragma once

#include "platform/AutostartEntry.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSystemTrayIcon>

namespace zentaro::platform {
class LinkOpener;
}

namespace zentaro::todayhost {

// The Today panel behind a status icon in the notification area (StatusNotifierItem over D-Bus where a
// watcher runs, else the XEmbed tray): a click on the icon shows the panel next to it and hides it again, and
// the panel hides when it loses the focus unless pinned. Its menu shows the panel, opens the app, starts the
// panel at login and quits. Hidden, the panel keeps running.
class TodayTray : public QObject {
    Q_OBJECT
public:
    // "Open Zentaro" opens the app through `links`.
    TodayTray(QQuickWindow& panel, platform::LinkOpener& links, QObject* parent = nullptr);

    // Whether the desktop has a notification area to show the icon in.
    static bool available();

    void showPanel();
    void togglePanel();

private:
    void placePanel();
    void panelActiveChanged();
    void updateStartAtLogin();

    QQuickWindow& panel_;
    platform::LinkOpener& links_;
    QSystemTrayIcon icon_;
    QMenu menu_;
    QAction* startAtLogin_ = nullptr;
    platform::AutostartEntry autostart_;
    bool wasActive_ = false;
    // A click on the icon takes the focus from the panel first: that hide is the click's toggle already.
    QElapsedTimer hiddenOnFocusLoss_;
};

}  // namespace zentaro::todayhost
