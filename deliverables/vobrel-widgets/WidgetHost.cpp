#include "deliverables/vobrel-widgets/WidgetHost.h"

#include "widgetui/TimelineReloads.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQuickItem>

#include <filesystem>
#include <system_error>

namespace zentaro::widgethost {
namespace {

constexpr int windowGap = 24;

}  // namespace

WidgetHost::WidgetHost(platform::WidgetCenter& center, widgetui::Placements& placements, HostAppearance appearance,
                       QObject* parent)
    : QObject(parent), center_(center), placements_(placements), appearance_(std::move(appearance)), watcher_(center) {
    engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
    connect(&watcher_, &platform::WidgetCenterWatcher::reloadRequested, this,
            [] { widgetui::TimelineReloads::instance().reloadAll(); });
    connect(&watcher_, &platform::WidgetCenterWatcher::placedWidgetsChanged, this, &WidgetHost::syncWindows);
    connect(&controlsWatcher_, &QFileSystemWatcher::directoryChanged, this, &WidgetHost::syncWindows);
}

WidgetHost::~WidgetHost() {
    for (const QPointer<QQuickWindow>& window : windows_) delete window.data();
}

void WidgetHost::start() {
    watchControlsFile();
    syncWindows();
}

void WidgetHost::watchControlsFile() {
    // The controls file comes and goes, so its folder is watched.
    std::error_code ignored;
    const std::filesystem::path folder = placements_.controlsFile().parent_path();
    std::filesystem::create_directories(folder, ignored);
    controlsWatcher_.addPath(QString::fromStdString(folder.string()));
}

QQuickWindow* WidgetHost::window(int index) const {
    if (index < 0 || index >= static_cast<int>(windows_.size())) return nullptr;
    return windows_[static_cast<std::size_t>(index)].data();
}

void WidgetHost::raise() {
    for (const QPointer<QQuickWindow>& window : windows_) {
        if (!window) continue;
        window->show();
        window->raise();
    }
}

void WidgetHost::syncWindows() {
    const auto placed = placements_.list();
    if (!placed) {
        qWarning("the placed widgets could not be read; the windows stay as they are");
        return;
    }
    if (*placed == shown_) return;
    for (const QPointer<QQuickWindow>& window : windows_) delete window.data();
    windows_.clear();
    shown_ = *placed;

    QQmlComponent component(&engine_, QUrl(QStringLiteral("qrc:/qt/qml/Zentaro/Widgets/qml/WidgetWindow.qml")));
    int x = windowGap;
    for (const widgetui::Placeable placeable : shown_) {
        const QVariantMap properties{
            {QStringLiteral("kind"), QString::fromLatin1(widgetui::placeableName(placeable))},
            {QStringLiteral("renderingMode"), appearance_.renderingMode},
            {QStringLiteral("showWidgetBackground"), appearance_.showWidgetBackground},
        };
        auto* window = qobject_cast<QQuickWindow*>(component.createWithInitialProperties(properties));
        if (!window) {
            qWarning("a widget window could not be made: %s", qUtf8Printable(component.errorString()));
            windows_.emplace_back();
            continue;
        }
        window->setPosition(x, windowGap);
        x += window->width() + windowGap;
        window->show();
        windows_.emplace_back(window);
    }
    emit windowsChanged();
}

void WidgetHost::click(QQuickItem* item) {
    QQuickWindow* window = item ? item->window() : nullptr;
    if (!window) return;
    const QPointF local = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPointF global = window->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

}  // namespace zentaro::widgethost
