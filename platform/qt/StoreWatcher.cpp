// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/StoreWatcher.h"

#include <QFileInfo>

namespace zentaro::platform {

// Turns file and folder notifications into one changed signal: each renews the watch list and
// restarts the 15 ms timer, so notifications 10 ms apart keep postponing the signal until they
// pause.
StoreWatcher::StoreWatcher(const std::filesystem::path& storeFile, QObject* parent)
    : QObject(parent), storeFile_(storeFile) {
    settle_.setSingleShot(true);
    settle_.setInterval(15);
    connect(&settle_, &QTimer::timeout, this, &StoreWatcher::changed);
    const auto changedOnDisk = [this] {
        watchFiles();  // a replaced file drops out of the watch list
        settle_.start();
    };
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, changedOnDisk);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, changedOnDisk);
    // The folder watch covers files that do not exist yet: when "-wal" appears, watchFiles adds
    // it.
    watcher_.addPath(QString::fromStdString(storeFile_.parent_path().string()));
    watchFiles();
}

void StoreWatcher::watchFiles() {
    for (const std::string suffix : {"", "-wal"}) {
        const QString path = QString::fromStdString(storeFile_.string() + suffix);
        if (QFileInfo::exists(path) && !watcher_.files().contains(path)) watcher_.addPath(path);
    }
}

}  // namespace zentaro::platform
