// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/HistoryRows.h"
#include "keypad/SessionBound.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace zentaro::platform {
class StoreWatcher;
}

namespace zentaro::app {

// The finished calculations of the history list, newest first, grouped by day. Records are read a page
// at a time as the list scrolls to older ones, and read again when the store changes (in any process) and
// when a new day begins. Reading and grouping run on a worker thread; the rows change in place, so the
// list keeps its position.
class HistoryListModel : public QAbstractListModel, public keypad::SessionBound {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    // Records read at a time.
    static constexpr std::size_t pageSize = 100;

    enum Role {
        RecordIdRole = Qt::UserRole + 1,
        EquationRole,
        ResultRole,
        DateRole,
        DayLabelRole,
        IsNewestOfDayRole,
    };

    // Made by QML: begins on its engine's session.
    explicit HistoryListModel(QObject* parent = nullptr);
    explicit HistoryListModel(keypad::SurfaceSession& session, QObject* parent = nullptr);
    ~HistoryListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Older records are read when the list reaches the oldest one it has.
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    int count() const { return static_cast<int>(rows_.size()); }
    const std::vector<HistoryRow>& rows() const { return rows_; }
    // Whether a read asked for has not been shown yet.
    bool isReading() const { return pendingReads_ > 0; }

    // Reads again what is loaded.
    Q_INVOKABLE void refresh();
    // Reads the next page of older records unless one is being read or none are left.
    Q_INVOKABLE void loadOlder() { fetchMore({}); }
    // Deletes the record from the store; the list follows.
    Q_INVOKABLE void remove(qint64 recordId);

signals:
    void countChanged();
    // The rows show the result of a read (also when nothing changed).
    void updated();

private:
    void begin(keypad::SurfaceSession& session) override;
    struct Worker;
    using Job = std::function<void(Worker&)>;

    void enqueue(Job job, bool loadsOlder);
    void show(const std::vector<HistoryRow>& rows, bool canLoadOlder, bool loadedOlder);
    void refreshAtNextMidnight();

    std::vector<HistoryRow> rows_;
    std::shared_ptr<Worker> worker_;
    QThreadPool pool_;  // one thread, so reads run in the order asked
    int pendingReads_ = 0;
    bool hasRead_ = false;
    bool loadingOlder_ = false;
    bool canLoadOlder_ = false;
    std::unique_ptr<platform::StoreWatcher> watcher_;
    QTimer midnight_;
};

}  // namespace zentaro::app
