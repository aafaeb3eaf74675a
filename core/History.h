// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SqliteDatabase.h"
#include "core/StoredNumberText.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zentaro::core {

// One finished calculation. A record's identity is its row in the store, never its fields: two records with
// the same expression and result are two records.
struct History {
    using Clock = std::chrono::system_clock;

    Clock::time_point date;
    std::string equation;
    std::string result;
    std::optional<std::int64_t> id;  // set once the record is saved
    // The finish that wrote the record: saving a record with the mark of one already saved replaces that one.
    std::optional<std::int64_t> finishMark;

    History(Clock::time_point when, std::string expression, std::string shownResult)
        : date(when), equation(std::move(expression)), result(std::move(shownResult)) {}
};

// history.sqlite: every process's finished calculations, indexed by date.
class HistoryStore {
public:
    // Opens (creating when missing) the store; throws StoreError naming the path. Expressions and results
    // are read and written with `numbers`' separators (see StoredNumberText).
    explicit HistoryStore(const std::filesystem::path& file, StoredNumberText numbers = {});

    // Saves the records in one transaction and gives each its id; throws StoreError when it cannot.
    void save(std::vector<History*> records);
    // All records, newest first (records of the same moment: the later saved first).
    std::vector<History> fetchNewestFirst();
    // Up to `limit` records older than `before` (or the newest when none), newest first: for lists loaded
    // a page at a time.
    std::vector<History> fetchPage(std::optional<std::pair<History::Clock::time_point, std::int64_t>> before,
                                   std::size_t limit);
    std::size_t count();
    // See SqliteDatabase::checkIntegrity.
    void checkIntegrity() { database_.checkIntegrity(); }
    void remove(std::int64_t id);
    // Deletes every record in one statement.
    void removeAll();

private:
    std::vector<History> readRows(SqliteStatement& select);

    StoredNumberText numbers_;
    SqliteDatabase database_;
};

}  // namespace zentaro::core
