#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace zentaro::platform {
class StoreWatcher;
}

namespace zentaro::app {

// The latest finished calculations, newest first, for the history list above the calculator.
class HistoryListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
public:
    // The list shows at most this many records.
    static constexpr std::size_t pageSize = 200;

    enum Role { EquationRole = Qt::UserRole + 1, ResultRole, DateRole };

    explicit HistoryListModel(QObject* parent = nullptr);
    ~HistoryListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void refresh();

private:
    struct Row {
        QString equation;
        QString result;
        QDateTime date;
    };
    std::vector<Row> rows_;
    std::unique_ptr<platform::StoreWatcher> watcher_;
};

}  // namespace zentaro::app
