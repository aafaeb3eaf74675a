#include "app/HistoryListModel.h"

#include "core/SharedInstances.h"
#include "keypad/KeyPress.h"
#include "platform/qt/StoreWatcher.h"

#include <QDateTime>

#include <chrono>
#include <exception>

namespace zentaro::app {

HistoryListModel::HistoryListModel(QObject* parent) : QAbstractListModel(parent) {
    connect(&keypad::KeyPress::instance(), &keypad::KeyPress::pressed, this, &HistoryListModel::refresh);
    watcher_ = std::make_unique<platform::StoreWatcher>(core::sharedUserDefaults().database().path().parent_path() /
                                                        "history.sqlite");
    connect(watcher_.get(), &platform::StoreWatcher::changed, this, &HistoryListModel::refresh);
    refresh();
}

HistoryListModel::~HistoryListModel() = default;

int HistoryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant HistoryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case EquationRole:
        return row.equation;
    case ResultRole:
        return row.result;
    case DateRole:
        return row.date;
    default:
        return {};
    }
}

QHash<int, QByteArray> HistoryListModel::roleNames() const {
    return {{EquationRole, "equation"}, {ResultRole, "result"}, {DateRole, "date"}};
}

void HistoryListModel::refresh() {
    std::vector<core::History> records;
    try {
        records = core::sharedHistoryStore().fetchPage(std::nullopt, pageSize);
    } catch (const std::exception& error) {
        qWarning("the history could not be read: %s", error.what());
        return;
    }
    beginResetModel();
    rows_.clear();
    for (const core::History& record : records) {
        const auto milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(record.date.time_since_epoch()).count();
        rows_.push_back({QString::fromStdString(record.equation), QString::fromStdString(record.result),
                         QDateTime::fromMSecsSinceEpoch(milliseconds)});
    }
    endResetModel();
}

}  // namespace zentaro::app
