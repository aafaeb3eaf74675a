#pragma once

#include "platform/WidgetCenter.h"
#include "platform/qt/WidgetCenterWatcher.h"
#include "widgetui/Placements.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>

#include <memory>
#include <vector>

namespace zentaro::widgethost {

// How the host draws every widget.
struct HostAppearance {
    QString renderingMode = QStringLiteral("fullColor");
    bool showWidgetBackground = true;
};

// Shows each placed widget and the controls panel in a frameless window of its own, keeps the windows in
// step with the placements, and asks every widget for a fresh timeline when another process requests a
// reload through the widget centre.
class WidgetHost : public QObject {
    Q_OBJECT
public:
    WidgetHost(platform::WidgetCenter& center, widgetui::Placements& placements, HostAppearance appearance,
               QObject* parent = nullptr);
    ~WidgetHost() override;

    // Opens the windows of what is placed now.
    void start();

    const std::vector<widgetui::Placeable>& shown() const { return shown_; }
    QQuickWindow* window(int index) const;
    // Raises every window (a second start of the host asks for this).
    void raise();

    // A left click at the middle of `item`, delivered to its window as the window system would.
    static void click(QQuickItem* item);

signals:
    void windowsChanged();

private:
    void syncWindows();
    void watchControlsFile();

    platform::WidgetCenter& center_;
    widgetui::Placements& placements_;
    HostAppearance appearance_;
    QQmlEngine engine_;
    platform::WidgetCenterWatcher watcher_;
    QFileSystemWatcher controlsWatcher_;
    std::vector<widgetui::Placeable> shown_;
    std::vector<QPointer<QQuickWindow>> windows_;
};

}  // namespace zentaro::widgethost
