// SPDX-License-Identifier: GPL-3.0-or-later
// Records of chosen days for tst_history.qml, written into the test's shared folder as any process would:
// QML module "Zentaro.HistoryTesting", singleton `HistoryRecords`.
#include "core/Session.h"
#include "keypad/SurfaceSession.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <chrono>

namespace {

class HistoryRecords : public QObject {
    Q_OBJECT
public:
    explicit HistoryRecords(zentaro::core::HistoryStore& store) : store_(store) {}

    // A record at hour:minute local time, `daysAgo` days before today; gives its id.
    Q_INVOKABLE double save(int daysAgo, int hour, int minute, const QString& equation, const QString& result) {
        return saveAt(QDateTime(QDate::currentDate().addDays(-daysAgo), QTime(hour, minute)), equation, result);
    }
    // A record at a local date and time given as yyyy-MM-ddTHH:mm.
    Q_INVOKABLE double saveOn(const QString& localDateTime, const QString& equation, const QString& result) {
        return saveAt(QDateTime::fromString(localDateTime, Qt::ISODate), equation, result);
    }
    // `count` records a quarter of an hour apart back from now: "n×2" = 2n, n counting up from the oldest.
    Q_INVOKABLE void saveMany(int count) {
        const auto now = zentaro::core::History::Clock::now();
        std::vector<zentaro::core::History> records;
        for (int n = 0; n < count; ++n)
            records.emplace_back(now - std::chrono::minutes(15 * (count - 1 - n)), std::to_string(n) + "\u00D72",
                                 std::to_string(2 * n));
        std::vector<zentaro::core::History*> pointers;
        for (auto& record : records) pointers.push_back(&record);
        store_.save(pointers);
    }
    // The ids of the stored records, newest first.
    Q_INVOKABLE QVariantList ids() const {
        QVariantList out;
        for (const auto& record : store_.fetchNewestFirst()) out.append(static_cast<double>(record.id.value_or(-1)));
        return out;
    }
    Q_INVOKABLE void removeAll() { store_.removeAll(); }

private:
    double saveAt(const QDateTime& local, const QString& equation, const QString& result) {
        zentaro::core::History record(
            zentaro::core::History::Clock::time_point(std::chrono::milliseconds(local.toMSecsSinceEpoch())),
            equation.toStdString(), result.toStdString());
        store_.save({&record});
        return static_cast<double>(record.id.value_or(-1));
    }

    zentaro::core::HistoryStore& store_;
};

void registerHistoryRecords() {
    qmlRegisterSingletonType<HistoryRecords>(
        "Zentaro.HistoryTesting", 1, 0, "HistoryRecords", [](QQmlEngine* engine, QJSEngine*) -> QObject* {
            return new HistoryRecords(zentaro::keypad::SurfaceSession::of(engine).core().historyStore());
        });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerHistoryRecords)

#include "HistoryRecordsForQuickTest.moc"
