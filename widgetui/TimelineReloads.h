#pragma once

#include <QObject>

namespace zentaro::widgetui {

// The process's one place to ask every widget and control it shows for a fresh timeline: the host calls
// it when the widget centre's reload generation changes.
class TimelineReloads : public QObject {
    Q_OBJECT
public:
    static TimelineReloads& instance();

    void reloadAll() { emit reloadRequested(); }

signals:
    void reloadRequested();

private:
    TimelineReloads() = default;
};

}  // namespace zentaro::widgetui
