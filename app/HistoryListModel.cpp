// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HistoryListModel.h"

#include "app/HistoryDays.h"
#include "app/HistoryPages.h"
#include "core/Session.h"
#include "keypad/KeyPress.h"
#include "keypad/SurfaceSession.h"
#include "platform/qt/LogCategories.h"
#include "platform/qt/StoreWatcher.h"

#include <QDateTime>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <filesystem>

namespace zentaro::app {

// What the worker thread owns: its own connection to the store, the loaded pages and the day labels.
struct HistoryListModel::Worker {
    explicit Worker(std::filesystem::path storeFile) : file(std::move(storeFile)) {}

    // Each job calls this first, so the store is opened on the worker thread and a failure counts
    // as a failed read. What could not be made stays null, and the next job tries again.
    void open() {
        if (!store) store = std::make_unique<core::HistoryStore>(file);
        if (!days) days = HistoryDays::forProcess();
    }

    std::filesystem::path file;
    std::unique_ptr<core::HistoryStore> store;
    std::unique_ptr<HistoryDays> days;
    HistoryPages pages{pageSize};
    // A read of everything loaded is waiting to start; later changes are then covered by it.
    std::atomic<bool> reloadWaiting{false};
};

namespace {

QString text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QDateTime dateTime(HistoryDays::TimePoint date) {
    return QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count());
}

}  // namespace

// With one thread, jobs never overlap, so the worker's store, pages and day labels need no lock.
// Only reloadWaiting is touched from both threads while jobs run, hence the atomic.
HistoryListModel::HistoryListModel(QObject* parent) : QAbstractListModel(parent) { pool_.setMaxThreadCount(1); }

HistoryListModel::HistoryListModel(keypad::SurfaceSession& session, QObject* parent) : HistoryListModel(parent) {
    beginWith(session);
}

void HistoryListModel::begin(keypad::SurfaceSession& session) {
    const std::filesystem::path storeFile = session.core().folder() / "history.sqlite";
    // refresh() and remove() work through this object, so they need begin() to have run. Each job
    // keeps its own reference to it.
    worker_ = std::make_shared<Worker>(storeFile);

    // Only "=" records a calculation; the app saves it before this runs, and the watcher would see it a
    // moment later anyway.
    connect(&session.keyPress(), &keypad::KeyPress::pressed, this, [this](const QString& key) {
        if (key == QLatin1String("=")) refresh();
    });
    watcher_ = std::make_unique<platform::StoreWatcher>(storeFile);
    connect(watcher_.get(), &platform::StoreWatcher::changed, this, &HistoryListModel::refresh);

    // "Today" becomes "Yesterday" at midnight even when nothing else changes.
    midnight_.setSingleShot(true);
    connect(&midnight_, &QTimer::timeout, this, [this] {
        refresh();
        refreshAtNextMidnight();
    });
    refreshAtNextMidnight();
    refresh();
}

HistoryListModel::~HistoryListModel() {
    // Jobs use `this`, so none may outlive the model: those not yet started are dropped, and a
    // running one is waited for while the members it uses still exist.
    pool_.clear();
    pool_.waitForDone();
}

int HistoryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant HistoryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
    const HistoryRow& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case RecordIdRole:
        return QVariant::fromValue<qint64>(row.recordId);
    case EquationRole:
        return text(row.equation);
    case ResultRole:
        return text(row.result);
    case DateRole:
        return dateTime(row.date);
    case DayLabelRole:
        return text(row.dayLabel);
    case IsNewestOfDayRole:
        return row.isNewestOfDay;
    default:
        return {};
    }
}

QHash<int, QByteArray> HistoryListModel::roleNames() const {
    return {{RecordIdRole, "recordId"}, {EquationRole, "equation"}, {ResultRole, "result"},
            {DateRole, "date"},         {DayLabelRole, "dayLabel"}, {IsNewestOfDayRole, "isNewestOfDay"}};
}

bool HistoryListModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && hasRead_ && canLoadOlder_ && !loadingOlder_;
}

void HistoryListModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    // Set before the job is queued, so a view that asks again while scrolling does not queue a
    // second page. It is cleared when the job's rows or its failure arrive.
    loadingOlder_ = true;
    enqueue([](Worker& worker) { worker.pages.loadOlder(*worker.store); }, true);
}

void HistoryListModel::refresh() {
    // The first call sets the flag and queues a read; further calls return here until that read
    // starts. Three changes while another job runs thus cost one read.
    if (worker_->reloadWaiting.exchange(true)) return;
    enqueue(
        [](Worker& worker) {
            // Cleared before reading, not after: the read may miss a change that lands while it
            // runs, and that change must be able to queue another.
            worker.reloadWaiting = false;
            worker.pages.reload(*worker.store);
        },
        false);
}

void HistoryListModel::remove(qint64 recordId) {
    enqueue(
        [recordId](Worker& worker) {
            worker.store->remove(recordId);
            // Read again in the same job, so the row goes without waiting for the watcher.
            worker.pages.reload(*worker.store);
        },
        false);
}

void HistoryListModel::enqueue(Job job, bool loadsOlder) {
    ++pendingReads_;
    pool_.start([this, worker = worker_, job = std::move(job), loadsOlder] {
        auto rows = std::make_shared<std::vector<HistoryRow>>();
        bool canLoadOlder = false;
        try {
            worker->open();
            job(*worker);
            *rows = historyRows(worker->pages.records(), *worker->days);
            canLoadOlder = worker->pages.canLoadOlder();
        } catch (const std::exception& error) {
            // If open() threw, the refresh job never got to clear the flag. Left set, it would
            // make every later refresh() return at once.
            worker->reloadWaiting = false;
            qCWarning(logging::store, "the history could not be read: %s", error.what());
            // The counters belong to the model's thread, so the failure is posted there too. The
            // rows stay as they were, and updated() is not emitted.
            QMetaObject::invokeMethod(
                this,
                [this, loadsOlder] {
                    --pendingReads_;
                    if (loadsOlder) loadingOlder_ = false;
                },
                Qt::QueuedConnection);
            return;
        }
        // Posted to the model's thread; dropped if the model is gone by then.
        QMetaObject::invokeMethod(
            this, [this, rows, canLoadOlder, loadsOlder] { show(*rows, canLoadOlder, loadsOlder); },
            Qt::QueuedConnection);
    });
}

void HistoryListModel::show(const std::vector<HistoryRow>& rows, bool canLoadOlder, bool loadedOlder) {
    const int countBefore = count();
    for (const HistoryRowEdit& edit : historyRowEdits(rows_, rows)) {
        // Taken anew for each edit, because an erase or insert invalidates earlier iterators.
        const auto first = rows_.begin() + edit.first;
        switch (edit.kind) {
        case HistoryRowEdit::Kind::remove:
            beginRemoveRows({}, edit.first, edit.first + edit.count - 1);
            rows_.erase(first, first + edit.count);
            endRemoveRows();
            break;
        case HistoryRowEdit::Kind::insert:
            beginInsertRows({}, edit.first, edit.first + edit.count - 1);
            // By now the rows before this position equal those of the new list, so one position
            // serves both lists.
            rows_.insert(first, rows.begin() + edit.first, rows.begin() + edit.first + edit.count);
            endInsertRows();
            break;
        case HistoryRowEdit::Kind::change:
            std::copy(rows.begin() + edit.first, rows.begin() + edit.first + edit.count, first);
            emit dataChanged(index(edit.first), index(edit.first + edit.count - 1));
            break;
        }
    }
    if (rows_ != rows) {  // never expected; a full reset keeps the list right if it happens
        beginResetModel();
        rows_ = rows;
        endResetModel();
    }
    --pendingReads_;
    hasRead_ = true;
    canLoadOlder_ = canLoadOlder;
    // Cleared only after the rows are in, so a view that asks for more during the insertion is
    // refused.
    if (loadedOlder) loadingOlder_ = false;
    if (count() != countBefore) emit countChanged();
    emit updated();
}

// At 23:59:30 the wait is 30,000 + 1,000 = 31,000 ms. The bounds keep it between one second and 25
// hours, the length of a day on which clocks go back an hour.
void HistoryListModel::refreshAtNextMidnight() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime midnight = now.date().addDays(1).startOfDay();
    // A second late, so the new day has surely begun for the calendar as well.
    midnight_.start(static_cast<int>(std::clamp<qint64>(now.msecsTo(midnight) + 1000, 1000, 86'400'000 + 3'600'000)));
}

}  // namespace zentaro::app
