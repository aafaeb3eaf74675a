// SPDX-License-Identifier: GPL-3.0-or-later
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
// How long a panel shown at the start waits for the notification area to tell where its icon is: 3 seconds.
constexpr int iconCheckMilliseconds = 100;
constexpr int mostIconChecks = 30;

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

    menu_.addAction(tr("Show Calculator"), this, [this] { showPanel(); });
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
    // "Show More" makes the panel taller: placed again for its icon, it stays whole on its screen.
    connect(&panel_, &QWindow::heightChanged, this, [this] {
        if (panel_.isVisible()) placePanel();
    });
    iconWait_.setInterval(iconCheckMilliseconds);
    connect(&iconWait_, &QTimer::timeout, this, &TodayTray::checkIconSettled);
    icon_.show();
    iconWait_.start();
}

bool TodayTray::available() { return QSystemTrayIcon::isSystemTrayAvailable(); }

void TodayTray::updateStartAtLogin() { startAtLogin_->setChecked(autostart_.status().enabled); }

void TodayTray::showPanel(Asker asker) {
    // Until the notification area has taken the icon in, the icon's place is a made-up one: a panel asked
    // for then waits a moment for the real one.
    if (!iconSettled_) {
        showWhenSettled_ = true;
        if (!iconWait_.isActive()) iconWait_.start();
        return;
    }
    findIcon(asker);
    placePanel();
    panel_.show();
    panel_.raise();
    panel_.requestActivate();
}

void TodayTray::checkIconSettled() {
    // An icon the notification area does not place (StatusNotifierItem) has no place at all; an embedded one
    // has settled once two readings a moment apart agree.
    const QRect place = icon_.geometry();
    const bool settled = place.isEmpty() ? iconChecks_ == 0 : place == lastIconReading_;
    lastIconReading_ = place;
    if (!settled && ++iconChecks_ < mostIconChecks) return;
    iconWait_.stop();
    iconSettled_ = true;
    if (showWhenSettled_) {
        showWhenSettled_ = false;
        showPanel();
    }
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
        showPanel(Asker::icon);
    }
}

void TodayTray::findIcon(Asker asker) {
    // The notification area tells where the icon is (XEmbed) or does not (StatusNotifierItem); then the
    // pointer that just clicked it is the best guess, on the screen it is on.
    iconPlace_.reset();
    screen_ = QGuiApplication::primaryScreen();
    if (const QRect place = icon_.geometry(); place.isValid() && !place.isEmpty()) {
        iconPlace_ = widgetui::Rect{place.x(), place.y(), place.width(), place.height()};
        if (QScreen* under = QGuiApplication::screenAt(place.center())) screen_ = under;
    } else if (QScreen* under = QGuiApplication::screenAt(QCursor::pos());
               asker == Asker::icon && under && QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QPoint pointer = QCursor::pos();
        iconPlace_ = widgetui::Rect{pointer.x() - 8, pointer.y() - 8, 16, 16};
        screen_ = under;
    }
}

void TodayTray::placePanel() {
    if (!screen_) return;
    const QRect area = screen_->availableGeometry();
    const widgetui::Point topLeft = widgetui::trayPanelTopLeft(
        iconPlace_, panel_.width(), panel_.height(), {area.x(), area.y(), area.width(), area.height()}, panelMargin);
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
