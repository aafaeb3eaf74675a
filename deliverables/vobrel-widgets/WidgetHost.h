// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/WidgetCenter.h"
#include "platform/qt/WidgetCenterWatcher.h"
#include "widgetui/Placements.h"
#include "widgetui/ScreenFit.h"
#include "widgetui/WidgetLayoutTables.h"
#include "widgetui/WidgetPositions.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace zentaro::keypad {
class SurfaceSession;
}

namespace zentaro::widgethost {

// How the host draws every widget.
struct HostAppearance {
    widgetui::RenderingMode renderingMode = widgetui::RenderingMode::fullColor;
    bool showWidgetBackground = true;
};

// Shows each placed widget and the controls panel in a window of its own on the desktop layer, where it was
// left last time, keeps the windows in step with the placements, and asks every widget for a fresh timeline
// when another process requests a reload through the widget centre. A widget moved by the user has its
// place stored with its placement; its menu removes it or changes how every widget is drawn.
class WidgetHost : public QObject {
    Q_OBJECT
public:
    // The windows work on `session`, whose widget centre the host follows.
    WidgetHost(keypad::SurfaceSession& session, widgetui::Placements& placements, HostAppearance appearance,
               QObject* parent = nullptr);
    ~WidgetHost() override;

    // Opens the windows of what is placed now.
    void start();

    const std::vector<widgetui::Placeable>& shown() const { return shown_; }
    QQuickWindow* window(int index) const;
    // Where window `index` opens next time, as stored with its placement; none when nothing is stored.
    std::optional<widgetui::ScreenPosition> storedPosition(int index) const;
    // Raises every window (a second start of the host asks for this), or the "Add Widgets" window when
    // nothing is placed.
    void raise();

    // Shows the "Add Widgets" window, working on `offer` (an AddWidgetsOffer), now and whenever the host is
    // raised with nothing placed. Closed with nothing placed, it ends the host.
    void offerWidgets(QObject* offer);
    QQuickWindow* addWidgetsWindow() const { return addWidgets_.data(); }

    // Called after the shown placements changed (the host's autostart follows them).
    void onPlacementsChanged(std::function<void(const std::vector<widgetui::Placeable>&)> follower);

    // The drawing chosen in a widget's menu: for every window, and stored for the next start.
    // A mode as QML names it (RenderingMode.FullColor, …).
    Q_INVOKABLE void chooseRenderingMode(int mode);
    // Removes the placement window `index` shows (from its own menu).
    Q_INVOKABLE void removePlacement(int index);

    // Gives `window`, one of the host's, the keyboard's focus (a click into it, or its menu closing).
    Q_INVOKABLE void takeFocus(QWindow* window);

    // The screens as the desktop lays them out now, the primary one first.
    static std::vector<widgetui::ScreenArea> screenAreas();
    // The rendering mode chosen in a menu and stored in the shared folder; none when nothing readable is stored.
    static std::optional<widgetui::RenderingMode> storedRenderingMode(const widgetui::Placements& placements);

signals:
    void windowsChanged();

private slots:
    void quitIfNothingPlaced();

private:
    void syncWindows();
    void watchControlsFile();
    void placeWindow(QQuickWindow& window, std::size_t index, int& nextDefaultX);
    void storePosition(std::size_t index);

    platform::WidgetCenter& center_;
    widgetui::Placements& placements_;
    HostAppearance appearance_;
    QQmlEngine engine_;
    platform::WidgetCenterWatcher watcher_;
    QFileSystemWatcher controlsWatcher_;
    std::vector<widgetui::Placeable> shown_;
    std::vector<QPointer<QQuickWindow>> windows_;
    std::vector<std::string> keys_;
    std::function<void(const std::vector<widgetui::Placeable>&)> follower_;
    QObject* offer_ = nullptr;
    QPointer<QQuickWindow> addWidgets_;
};

}  // namespace zentaro::widgethost
