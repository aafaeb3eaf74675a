#include "deliverables/vobrel-widgets/TestItems.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

namespace zentaro::widgethost {

QQuickItem* findItem(QQuickItem* item, const QString& objectName) {
    if (!item) return nullptr;
    if (item->objectName() == objectName) return item;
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
    while ((!window.isExposed() || item.width() <= 0 || item.height() <= 0) && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

}  // namespace zentaro::widgethost
