// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/AutostartEntry.h"
#include "widgetui/ScreenFit.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

#include <optional>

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

    // Shows the panel at the icon. Asked by a click on the icon, the pointer stands for an icon whose place
    // the notification area does not tell; asked otherwise (a start, a second start), it does not.
    enum class Asker { icon, elsewhere };
    void showPanel(Asker asker = Asker::elsewhere);
    void togglePanel();

private:
    void placePanel();
    void findIcon(Asker asker);
    void checkIconSettled();
    void panelActiveChanged();
    void updateStartAtLogin();

    QQuickWindow& panel_;
    platform::LinkOpener& links_;
    QSystemTrayIcon icon_;
    QMenu menu_;
    QAction* startAtLogin_ = nullptr;
    platform::AutostartEntry autostart_;
    bool wasActive_ = false;
    // Where the panel was last shown for: the icon (or the pointer that clicked it) and its screen. A panel
    // that grows is placed again for the same icon, so that it grows away from the icon and the screen's edge.
    std::optional<widgetui::Rect> iconPlace_;
    QPointer<QScreen> screen_;
    // The notification area tells the icon's true place a moment after the icon shows: till then a panel
    // asked for waits (at most three seconds), so that it opens at the icon and not where the icon was
    // before it was taken in.
    QTimer iconWait_;
    int iconChecks_ = 0;
    QRect lastIconReading_;
    bool iconSettled_ = false;
    bool showWhenSettled_ = false;
    // A click on the icon takes the focus from the panel first: that hide is the click's toggle already.
    QElapsedTimer hiddenOnFocusLoss_;
};

}  // namespace zentaro::todayhost
