// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/History.h"

#include "core/NumberConversionStep.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace zentaro::core {
namespace {

double secondsSinceEpoch(History::Clock::time_point date) {
    return std::chrono::duration<double>(date.time_since_epoch()).count();
}

// A stored date the clock can hold; another (a damaged or foreign row) is no date of a record.
std::optional<History::Clock::time_point> dateFromSeconds(double seconds) {
    using Seconds = std::chrono::duration<double>;
    constexpr double earliest = std::chrono::duration_cast<Seconds>(History::Clock::duration::min()).count();
    constexpr double latest = std::chrono::duration_cast<Seconds>(History::Clock::duration::max()).count();
    if (!std::isfinite(seconds) || seconds <= earliest || seconds >= latest) return std::nullopt;
    return History::Clock::time_point(std::chrono::duration_cast<History::Clock::duration>(Seconds(seconds)));
}

// "ZNTH": marks a file as the history store.
constexpr std::int32_t historyApplicationId = 0x5A4E5448;

// One step per store version; a step is never changed once released, a new version adds a step.
StoreSchema historySchema(const StoredNumberText& numbers) {
    return StoreSchema{
        historyApplicationId,
        "history",
        {
            // 1: the records. Stores from before versions existed already hold them.
            StoreSchema::sql("CREATE TABLE IF NOT EXISTS history ("
                             " id INTEGER PRIMARY KEY,"
                             " date REAL NOT NULL,"
                             " equation TEXT NOT NULL,"
                             " result TEXT NOT NULL);"
                             "CREATE INDEX IF NOT EXISTS history_by_date ON history (date, id);"),
            // 2: the mark of the finish that wrote a record, so that a finish interrupted and run again records
            // once.
            StoreSchema::sql("ALTER TABLE history ADD COLUMN finish_mark INTEGER;"
                             "CREATE UNIQUE INDEX history_by_finish_mark ON history (finish_mark);"),
            // 3: the records' numbers in one format. Earlier programs wrote them with their own locale's
            // separators; the locale of the process that upgrades is the best guess of the writer's.
            numberConversionStep(numbers,
                                 "UPDATE history SET equation = " + StoredNumberText::storedFormSql("equation") +
                                     ", result = " + StoredNumberText::storedFormSql("result")),
        },
    };
}

}  // namespace

HistoryStore::HistoryStore(const std::filesystem::path& file, StoredNumberText numbers)
    : numbers_(std::move(numbers)), database_(file, SqliteDatabase::Durability::full, historySchema(numbers_)) {}

void HistoryStore::save(std::vector<History*> records) {
    if (records.empty()) return;
    SqliteDatabase::Transaction transaction(database_);
    // A record of a finish already saved (its process stopped before the calculation moved on) is replaced.
    SqliteStatement& insert = database_.statement(
        "INSERT INTO history (date, equation, result, finish_mark) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (finish_mark) DO UPDATE SET date = excluded.date, equation = excluded.equation, "
        "result = excluded.result RETURNING id");
    std::vector<std::int64_t> ids;
    for (History* record : records) {
        insert.bind(1, secondsSinceEpoch(record->date))
            .bind(2, std::string_view(numbers_.stored(record->equation)))
            .bind(3, std::string_view(numbers_.stored(record->result)));
        if (record->finishMark) {
            insert.bind(4, *record->finishMark);
        } else {
            insert.bindNull(4);
        }
        // RETURNING makes every change on the first step, so the one row read is the whole insert.
        const auto id = insert.queryOne<std::int64_t>();
        if (!id) throw StoreError("cannot save a history record in the store " + database_.path().string());
        ids.push_back(*id);
    }
    transaction.commit();
    for (std::size_t i = 0; i < records.size(); ++i) records[i]->id = ids[i];
}

std::vector<History> HistoryStore::readRows(SqliteStatement& select) {
    std::vector<History> records;
    while (select.step()) {
        const std::optional<History::Clock::time_point> date = dateFromSeconds(select.real(1));
        if (!date) continue;
        History record(*date, numbers_.shown(select.text(2)), numbers_.shown(select.text(3)));
        record.id = select.integer(0);
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<History> HistoryStore::fetchNewestFirst() {
    std::lock_guard lock(database_.mutex());
    return readRows(database_.statement("SELECT id, date, equation, result FROM history ORDER BY date DESC, id DESC"));
}

std::vector<History> HistoryStore::fetchPage(std::optional<std::pair<History::Clock::time_point, std::int64_t>> before,
                                             std::size_t limit) {
    std::lock_guard lock(database_.mutex());
    if (!before) {
        SqliteStatement& select =
            database_.statement("SELECT id, date, equation, result FROM history ORDER BY date DESC, id DESC LIMIT ?1");
        select.bind(1, static_cast<std::int64_t>(limit));
        return readRows(select);
    }
    SqliteStatement& select = database_.statement(
        "SELECT id, date, equation, result FROM history WHERE (date, id) < (?1, ?2) "
        "ORDER BY date DESC, id DESC LIMIT ?3");
    select.bind(1, secondsSinceEpoch(before->first)).bind(2, before->second).bind(3, static_cast<std::int64_t>(limit));
    return readRows(select);
}

std::size_t HistoryStore::count() {
    std::lock_guard lock(database_.mutex());
    const auto rows = database_.statement("SELECT count(*) FROM history").queryOne<std::int64_t>();
    return static_cast<std::size_t>(rows.value_or(0));
}

void HistoryStore::remove(std::int64_t id) {
    std::lock_guard lock(database_.mutex());
    database_.statement("DELETE FROM history WHERE id = ?1").bind(1, id).run();
}

void HistoryStore::removeAll() {
    std::lock_guard lock(database_.mutex());
    database_.statement("DELETE FROM history").run();
}

}  // namespace zentaro::core
