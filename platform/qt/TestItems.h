#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

namespace zentaro::widgethost {

// The item named `objectName` in the visual tree below `item` (items made by repeaters and loaders hang
// there, not always among the QObject children); null when there is none.
QQuickItem* findItem(QQuickItem* item, const QString& objectName);
QQuickItem* findItem(QQuickWindow* window, const QString& objectName);

// A window just opened or resized has not laid out its items yet: lets it, for a few seconds at most.
void waitUntilLaidOut(QQuickWindow& window, const QQuickItem& item);

}  // namespace zentaro::widgethost
