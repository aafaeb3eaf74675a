// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QObject;
class QQuickItem;
class QQuickWindow;

namespace zentaro::platform {

// What the programs' test controls do to their windows as a user would.

// The item named `objectName` in the visual tree below `item` (items made by repeaters and loaders hang
// there, not always among the QObject children); null when there is none.
QQuickItem* findItem(QQuickItem* item, const QString& objectName);
QQuickItem* findItem(QQuickWindow* window, const QString& objectName);

// A window just opened or resized has not laid out its items yet: lets it, for a few seconds at most.
void waitUntilLaidOut(QQuickWindow& window, const QQuickItem& item);

// A left click at the middle of `item`, delivered to its window as the window system would.
void click(QQuickItem* item);

// Clicks `key` and measures, in milliseconds, from the mouse press to the end of the first frame drawn
// after `display`'s "equation" property changed: how long a press takes to reach the screen. None when no
// such frame came within five seconds.
std::optional<double> pressToFrameMilliseconds(QQuickItem& key, const QObject& display);

}  // namespace zentaro::platform
