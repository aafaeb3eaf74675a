#include "deliverables/vobrel-today/TodayTray.h"

#include "platform/qt/LinkOpener.h"
#include "platform/qt/LogCategories.h"
#include "widgetui/TodayAutostart.h"
#include "widgetui/TrayPanelPlace.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QUrl>

#include <optional>

namespace zentaro::todayhost {
namespace {

constexpr int panelMargin = 8;

QIcon statusIcon() {
    // The installed icon of the theme; our own copy where none is installed (a build folder).
    QIcon fallback;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        fallback.addFile(QStringLiteral(":/zentaro/today/vobrel-%1.png").arg(size), QSize(size, size));
    }
    return QIcon::fromTheme(QStringLiteral("vobrel"), fallback);
}

}  // namespace

TodayTray::TodayTray(QQuickWindow& panel, platform::LinkOpener& links, QObject* parent)
    : QObject(parent),
      panel_(panel),
      links_(links),
      autostart_(widgetui::todayAutostartEntry()) {
    // A popup of the notification area: no taskbar entry, no frame, above the windows it opens over.
    panel_.setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    panel_.setProperty("inTray", true);
    QGuiApplication::setQuitOnLastWindowClosed(false);

    menu_.addAction(tr("Show Calculator"), this, &TodayTray::showPanel);
    menu_.addAction(tr("Open Zentaro"), this, [this] {
        if (!links_.open(QUrl(QStringLiteral("vobrel://")))) qCWarning(logging::today, "no program opened vobrel://");
    });
    startAtLogin_ = menu_.addAction(tr("Start at Login"));
    startAtLogin_->setCheckable(true);
    connect(startAtLogin_, &QAction::triggered, this, [this](bool checked) {
        autostart_.choose(checked);
        updateStartAtLogin();
    });
    connect(&menu_, &QMenu::aboutToShow, this, &TodayTray::updateStartAtLogin);
    menu_.addSeparator();
    menu_.addAction(tr("Quit"), qApp, &QCoreApplication::quit);
    updateStartAtLogin();

    icon_.setIcon(statusIcon());
    icon_.setToolTip(tr("Zentaro"));
    icon_.setContextMenu(&menu_);
    connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) togglePanel();
    });
    connect(&panel_, &QWindow::activeChanged, this, &TodayTray::panelActiveChanged);
    icon_.show();
}

bool TodayTray::available() { return QSystemTrayIcon::isSystemTrayAvailable(); }

void TodayTray::updateStartAtLogin() { startAtLogin_->setChecked(autostart_.status().enabled); }

void TodayTray::showPanel() {
    placePanel();
    panel_.show();
    panel_.raise();
    panel_.requestActivate();
}

void TodayTray::togglePanel() {
    constexpr qint64 sameClickMilliseconds = 400;
    if (hiddenOnFocusLoss_.isValid() && hiddenOnFocusLoss_.elapsed() < sameClickMilliseconds) {
        hiddenOnFocusLoss_.invalidate();
        return;
    }
    if (panel_.isVisible()) {
        panel_.hide();
    } else {
        showPanel();
    }
}

void TodayTray::placePanel() {
    // The notification area tells where the icon is (XEmbed) or does not (StatusNotifierItem); then the
    // pointer that just clicked it is the best guess, on the screen it is on.
    std::optional<widgetui::Rect> icon;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (const QRect place = icon_.geometry(); place.isValid() && !place.isEmpty()) {
        icon = widgetui::Rect{place.x(), place.y(), place.width(), place.height()};
        if (QScreen* under = QGuiApplication::screenAt(place.center())) screen = under;
    } else if (QScreen* under = QGuiApplication::screenAt(QCursor::pos());
               under && QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QPoint pointer = QCursor::pos();
        icon = widgetui::Rect{pointer.x() - 8, pointer.y() - 8, 16, 16};
        screen = under;
    }
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const widgetui::Point topLeft = widgetui::trayPanelTopLeft(
        icon, panel_.width(), panel_.height(), {area.x(), area.y(), area.width(), area.height()}, panelMargin);
    panel_.setPosition(topLeft.x, topLeft.y);
}

void TodayTray::panelActiveChanged() {
    const bool active = panel_.isActive();
    // Only a panel that had the focus and lost it closes; one that never got it stays until clicked away.
    if (wasActive_ && !active && panel_.isVisible() && !panel_.property("pinned").toBool()) {
        panel_.hide();
        hiddenOnFocusLoss_.start();
    }
    wasActive_ = active;
}

}  // namespace zentaro::todayhost
