// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/WidgetCenterWatcher.h"

#include <sys/stat.h>

namespace zentaro::platform {

WidgetCenterWatcher::WidgetCenterWatcher(WidgetCenter& center, QObject* parent)
    : QObject(parent), center_(center), generation_(center.reloadGeneration()), placed_(center.placedWidgets()) {
    ::mkdir(center_.folder().c_str(), 0700);  // the folder must exist to be watched
    // Both files are replaced by rename, which the folder's watch sees.
    watcher_.addPath(QString::fromStdString(center_.folder().string()));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &WidgetCenterWatcher::check);
}

void WidgetCenterWatcher::check() {
    const std::uint64_t generation = center_.reloadGeneration();
    if (generation != generation_) {
        generation_ = generation;
        emit reloadRequested();
    }
    auto placed = center_.placedWidgets();
    if (placed != placed_) {
        placed_ = std::move(placed);
        emit placedWidgetsChanged();
    }
}

}  // namespace zentaro::platform
