// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/WidgetCenter.h"

#include <QFileSystemWatcher>
#include <QObject>

#include <cstdint>

namespace zentaro::platform {

// The hosts' side of the widget centre: tells when another process asked for a reload of all timelines
// or when the placed widgets changed.
class WidgetCenterWatcher : public QObject {
    Q_OBJECT
public:
    explicit WidgetCenterWatcher(WidgetCenter& center, QObject* parent = nullptr);

signals:
    void reloadRequested();
    void placedWidgetsChanged();

private:
    void check();

    WidgetCenter& center_;
    QFileSystemWatcher watcher_;
    std::uint64_t generation_;
    std::optional<std::vector<PlacedWidget>> placed_;
};

}  // namespace zentaro::platform
