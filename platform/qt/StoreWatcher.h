// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <filesystem>

namespace zentaro::platform {

// Tells a surface that a store file of the shared folder may have changed in another process. SQLite in
// WAL mode appends each commit to "<file>-wal", so the watcher follows that file and the folder (which
// sees the journal appear, and the files replaced). Bursts of changes come out as one signal.
class StoreWatcher : public QObject {
    Q_OBJECT
public:
    StoreWatcher(const std::filesystem::path& storeFile, QObject* parent = nullptr);

signals:
    void changed();

private:
    void watchFiles();

    std::filesystem::path storeFile_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
};

}  // namespace zentaro::platform
