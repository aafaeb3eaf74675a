// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HistoryPages.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <string>
#include <vector>

namespace zentaro::app {
namespace {

using namespace std::chrono_literals;
using core::History;
using core::HistoryStore;
using zentaro::testing::TemporaryFolder;

// A record without an id shows up as -1, so a missing id makes a comparison fail instead of
// dereferencing an empty optional.
std::vector<std::int64_t> ids(const std::vector<History>& records) {
    std::vector<std::int64_t> out;
    for (const History& record : records) out.push_back(record.id.value_or(-1));
    return out;
}

// `count` records a minute apart, oldest first, every tenth pair saved at the same moment.
void saveRecords(HistoryStore& store, int count, History::Clock::time_point newest) {
    std::vector<History> records;
    for (int i = 0; i < count; ++i) {
        // With k records newer than this one, k = 1 gives 0 minutes and k = 11 gives 10, the same
        // as their newer neighbours. Such pairs have equal dates, so only the id can order them.
        const int minutesBeforeNewest = (count - 1 - i) - ((count - 1 - i) % 10 == 1 ? 1 : 0);
        records.emplace_back(newest - std::chrono::minutes(minutesBeforeNewest), std::to_string(i) + "+1",
                             std::to_string(i + 1));
    }
    // Collected after the loop, since adding records may reallocate the vector.
    std::vector<History*> pointers;
    for (History& record : records) pointers.push_back(&record);
    store.save(pointers);
}

// Also covers records with equal dates: the pages joined together must match the store's own
// order, with nothing skipped or repeated.
TEST(HistoryPages, ReadAPageAtATimeUntilEveryRecordIsLoadedInOrder) {
    TemporaryFolder folder;
    HistoryStore store(folder / "history.sqlite");
    saveRecords(store, 5000, History::Clock::now());

    HistoryPages pages(100);
    pages.reload(store);
    EXPECT_EQ(pages.records().size(), 100u);
    EXPECT_TRUE(pages.canLoadOlder());
    int reads = 0;
    while (pages.loadOlder(store)) ++reads;
    // The first page came from reload, which leaves 4900 records, or 49 pages. The fiftieth call
    // finds nothing and returns false, which ends the loop uncounted.
    EXPECT_EQ(reads, 49);
    EXPECT_FALSE(pages.canLoadOlder());
    // Asking once more at the end stays harmless and gives false again.
    EXPECT_FALSE(pages.loadOlder(store));
    EXPECT_EQ(ids(pages.records()), ids(store.fetchNewestFirst()));
    EXPECT_EQ(pages.records().size(), 5000u);
}

// A reload has to keep the depth the user has reached, here three pages, while taking in additions
// and deletions made elsewhere.
TEST(HistoryPages, ReadAgainWhatIsLoadedWithWhatOtherProcessesChanged) {
    TemporaryFolder folder;
    HistoryStore store(folder / "history.sqlite");
    const auto now = History::Clock::now();
    // Dated an hour back, so that the record added below at the present moment is clearly the
    // newest.
    saveRecords(store, 1000, now - 1h);

    HistoryPages pages(100);
    pages.reload(store);
    pages.loadOlder(store);
    pages.loadOlder(store);
    ASSERT_EQ(pages.records().size(), 300u);
    // Copied before anything changes, because the reload replaces the loaded records.
    const std::int64_t oldestLoaded = *pages.records().back().id;

    // A second store on the same file plays the other process.
    HistoryStore otherProcess(folder / "history.sqlite");
    History newer(now, "2+2", "4");
    otherProcess.save({&newer});
    otherProcess.remove(*pages.records()[10].id);
    otherProcess.remove(oldestLoaded);  // the oldest loaded record itself may go

    pages.reload(store);
    const std::vector<History> all = store.fetchNewestFirst();
    ASSERT_GT(all.size(), 300u);
    // 300 loaded, one added and two removed make 299. The reload reaches down to where the oldest
    // loaded record stood, even though that record is gone, and does not fill up to a round 300.
    EXPECT_EQ(ids(pages.records()), ids(std::vector<History>(all.begin(), all.begin() + 299)));
    EXPECT_EQ(pages.records().front().equation, "2+2");
    EXPECT_TRUE(pages.canLoadOlder());
}

// When the end has been reached, a reload has no lower bound. Stopping at the oldest record known
// so far would miss one dated before it.
TEST(HistoryPages, OnceEverythingIsLoadedReadEverythingAgain) {
    TemporaryFolder folder;
    HistoryStore store(folder / "history.sqlite");
    saveRecords(store, 150, History::Clock::now() - 1h);
    HistoryPages pages(100);
    pages.reload(store);
    pages.loadOlder(store);
    // The first page takes 100 of the 150 records and the second the last 50, so the end is known.
    EXPECT_FALSE(pages.canLoadOlder());

    History older(History::Clock::now() - 1000h, "1+2", "3");  // saved later, dated before all others
    store.save({&older});
    pages.reload(store);
    EXPECT_EQ(pages.records().size(), 151u);
    EXPECT_EQ(pages.records().back().equation, "1+2");
    EXPECT_FALSE(pages.canLoadOlder());
}

TEST(HistoryPages, AnEmptyOrEmptiedStoreGivesNoRecords) {
    TemporaryFolder folder;
    HistoryStore store(folder / "history.sqlite");
    HistoryPages pages(100);
    pages.reload(store);
    EXPECT_TRUE(pages.records().empty());
    // An empty store counts as fully loaded, which is why the next reload brings 250 records and
    // not one page of 100.
    EXPECT_FALSE(pages.canLoadOlder());

    saveRecords(store, 250, History::Clock::now());
    pages.reload(store);
    EXPECT_EQ(pages.records().size(), 250u) << "everything was loaded, so everything is read again";
    store.removeAll();
    pages.reload(store);
    EXPECT_TRUE(pages.records().empty());
}

TEST(HistoryPages, AStoreFileWithoutTheDateIndexGetsItAndKeepsItsRecords) {
    TemporaryFolder folder;
    {
        // The inner block closes this connection before the store opens the file.
        core::SqliteDatabase legacy(folder / "history.sqlite", core::SqliteDatabase::Durability::full);
        // The table is made without an index, and its two rows are inserted older first, so
        // newest-first reading cannot be mere insertion order.
        legacy.execute(
            "CREATE TABLE history (id INTEGER PRIMARY KEY, date REAL NOT NULL, equation TEXT NOT NULL,"
            " result TEXT NOT NULL);"
            "INSERT INTO history (date, equation, result) VALUES (1765000000.5, '12+3', '15');"
            "INSERT INTO history (date, equation, result) VALUES (1765000100.25, '7×6', '42');");
    }
    HistoryStore store(folder / "history.sqlite");
    HistoryPages pages(100);
    pages.reload(store);
    ASSERT_EQ(pages.records().size(), 2u);
    EXPECT_EQ(pages.records()[0].equation, "7×6");
    EXPECT_EQ(pages.records()[1].result, "15");

    // Looked at from outside, read-only: a store connection would judge the upgraded file's version.
    sqlite3* check = nullptr;
    ASSERT_EQ(sqlite3_open_v2((folder / "history.sqlite").c_str(), &check, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* plan = nullptr;
    // Only the query's plan is produced, not its records. The comparison of (date, id) pairs and
    // the matching descending order can be served by walking one index.
    ASSERT_EQ(sqlite3_prepare_v2(check,
                                 "EXPLAIN QUERY PLAN SELECT id FROM history WHERE (date, id) < (1765000100.0, 1)"
                                 " ORDER BY date DESC, id DESC LIMIT 5",
                                 -1, &plan, nullptr),
              SQLITE_OK);
    std::string details;
    while (sqlite3_step(plan) == SQLITE_ROW) {
        // Column 3 of a query plan row holds its readable description.
        details += reinterpret_cast<const char*>(sqlite3_column_text(plan, 3));
        details += "\n";
    }
    // The statement goes first, as sqlite3_close refuses to close a connection that still has one
    // open.
    sqlite3_finalize(plan);
    sqlite3_close(check);
    // Searches for the index name alone, so the rest of the plan's wording may differ between
    // SQLite versions.
    EXPECT_NE(details.find("INDEX history_by_date"), std::string::npos) << details;
}

}  // namespace
}  // namespace zentaro::app
