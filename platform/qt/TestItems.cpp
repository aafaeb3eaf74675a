// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/TestItems.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <atomic>

namespace zentaro::platform {

// Finds items in a window's visual tree, clicks them with mouse events sent to the window, and
// times how long a press takes to show. The timing waits for layout first, since click aims at the
// item's middle. It then uses two window signals to tie the changed property to the frame that
// draws it.
QQuickItem* findItem(QQuickItem* item, const QString& objectName) {
    if (!item) return nullptr;
    if (item->objectName() == objectName) return item;
    // Depth first in child order, so among duplicate names the first one reached wins.
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, objectName)) return found;
    }
    return nullptr;
}

QQuickItem* findItem(QQuickWindow* window, const QString& objectName) {
    return window ? findItem(window->contentItem(), objectName) : nullptr;
}

void waitUntilLaidOut(QQuickWindow& window, const QQuickItem& item) {
    const QDeadlineTimer deadline(5000);
    // An item that keeps a zero size ends the wait at the deadline, and the caller is not told.
    while ((!window.isExposed() || item.width() <= 0 || item.height() <= 0) && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

void click(QQuickItem* item) {
    QQuickWindow* window = item ? item->window() : nullptr;
    if (!window) return;
    // An item of 80 by 40 is hit at its own (40, 20), wherever it lies in the scene.
    const QPointF local = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPointF global = window->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

std::optional<double> pressToFrameMilliseconds(QQuickItem& key, const QObject& display) {
    QQuickWindow* window = key.window();
    if (!window) return std::nullopt;
    waitUntilLaidOut(*window, key);
    const QString before = display.property("equation").toString();
    // The scene is synchronised while the interface thread waits, so the property can be read there; a
    // frame swapped after such a synchronisation shows the change.
    std::atomic<bool> synchronised{false};
    // -1 stands for no frame yet. Both values are atomic because Qt Quick may emit these signals
    // on its render thread while this thread polls.
    std::atomic<qint64> shownAt{-1};
    QElapsedTimer clock;
    const QMetaObject::Connection sync = QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window,
        [&] {
            if (display.property("equation").toString() != before) synchronised = true;
        },
        Qt::DirectConnection);
    const QMetaObject::Connection swap = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            // Later frames leave the first time in place.
            if (synchronised && shownAt < 0) shownAt = clock.nsecsElapsed();
        },
        Qt::DirectConnection);
    // The handlers are connected before the clock starts and the click is sent, so a frame drawn
    // at once is not missed.
    clock.start();
    click(&key);
    const QDeadlineTimer deadline(5000);
    while (shownAt < 0 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // The handlers refer to locals of this function, so they must be gone before it returns.
    QObject::disconnect(sync);
    QObject::disconnect(swap);
    if (shownAt < 0) return std::nullopt;
    // Nanoseconds to milliseconds: 16,700,000 gives 16.7.
    return static_cast<double>(shownAt.load()) / 1e6;
}

}  // namespace zentaro::platform
