// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/History.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zentaro::core {
namespace {

using namespace std::chrono_literals;
using zentaro::testing::TemporaryFolder;

// Flattens records to "equation=result" strings so a whole list is compared in one check, order
// included; dates and ids are left out.
std::vector<std::string> equations(const std::vector<History>& records) {
    std::vector<std::string> out;
    for (const History& record : records) out.push_back(record.equation + "=" + record.result);
    return out;
}

TEST(HistoryTest, RecordsAreKeptNewestFirstAndDeleted) {
    TemporaryFolder folder;
    HistoryStore store(folder / "history.sqlite");
    const auto now = History::Clock::now();
    // The dates are saved out of order, so the expected list can only come from sorting by date,
    // not from the order of saving.
    for (History record : {History(now - 2h, "1+1", "2"), History(now, "2+2", "4"), History(now - 1h, "1+1", "2"),
                           History(now, "3+3", "6")}) {  // the same moment: the later saved comes first
        // Saving takes a pointer because it writes the new id back into the record, which is why
        // the loop variable is a non-const copy.
        store.save({&record});
        EXPECT_TRUE(record.id.has_value());
    }
    EXPECT_EQ(equations(store.fetchNewestFirst()), (std::vector<std::string>{"3+3=6", "2+2=4", "1+1=2", "1+1=2"}));

    const auto records = store.fetchNewestFirst();
    ASSERT_TRUE(records[1].id.has_value());
    // Index 1 is "2+2", the older of the two records that share a date, so removal has to go by
    // id.
    store.remove(*records[1].id);
    EXPECT_EQ(equations(store.fetchNewestFirst()), (std::vector<std::string>{"3+3=6", "1+1=2", "1+1=2"}));

    const auto firstPage = store.fetchPage(std::nullopt, 2);
    ASSERT_EQ(firstPage.size(), 2u);
    // A page continues after the date and id of the last record seen; the id is needed because
    // dates can tie. Three records are left, so a first page of two leaves one.
    const auto secondPage = store.fetchPage(std::make_pair(firstPage.back().date, *firstPage.back().id), 2);
    EXPECT_EQ(equations(secondPage), (std::vector<std::string>{"1+1=2"}));

    store.removeAll();
    EXPECT_EQ(store.count(), 0u);
    EXPECT_TRUE(store.fetchNewestFirst().empty());
}

// Records are kept in one number format: each process reads them with its own separators.
TEST(HistoryTest, RecordsReadWithTheSeparatorsOfEachProcess) {
    TemporaryFolder folder;
    HistoryStore german(folder / "history.sqlite", StoredNumberText(",", "."));
    History record(History::Clock::now(), "1.234,5\u00D72", "2.469");
    german.save({&record});
    HistoryStore english(folder / "history.sqlite");
    EXPECT_EQ(equations(english.fetchNewestFirst()), (std::vector<std::string>{"1,234.5\u00D72=2,469"}));
    HistoryStore french(folder / "history.sqlite", StoredNumberText(",", "\u202F"));
    EXPECT_EQ(equations(french.fetchNewestFirst()), (std::vector<std::string>{"1\u202F234,5\u00D72=2\u202F469"}));
}

// A date the clock cannot hold (a damaged or foreign row) is no record: it is left out, never shown as 1677.
TEST(HistoryTest, RowsWithDatesOutOfRangeAreNotRead) {
    TemporaryFolder folder;
    HistoryStore store(folder / "history.sqlite");
    History kept(History::Clock::now(), "1+1", "2");
    store.save({&kept});
    {
        // Plain SQL on a second connection puts in dates that never pass through the store's own
        // saving.
        SqliteDatabase other(folder / "history.sqlite", SqliteDatabase::Durability::normal);
        other.execute(
            "INSERT INTO history (date, equation, result) VALUES (1e300, '2+2', '4'), (-1e19, '3+3', '6'),"
            " (9e18, '4+4', '8')");
    }
    EXPECT_EQ(equations(store.fetchNewestFirst()), (std::vector<std::string>{"1+1=2"}));
    EXPECT_EQ(equations(store.fetchPage(std::nullopt, 10)), (std::vector<std::string>{"1+1=2"}));
}

TEST(HistoryTest, ASavedRecordSurvivesTheProcessBeingKilled) {
    TemporaryFolder folder;
    const auto path = folder / "history.sqlite";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The fork comes before the store is opened, since an SQLite connection must not be carried
    // into a child process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        HistoryStore store(path);
        History record(History::Clock::now(), "7\u00D76", "42");
        store.save({&record});
        const char saved = 's';
        // _exit skips destructors, so the child does not delete the folder the parent still uses.
        if (write(ready[1], &saved, 1) != 1) _exit(1);
        for (;;) pause();  // killed here, with the store still open
    }
    // With the parent's write end closed, a child that dies early makes the read return 0 instead
    // of blocking forever.
    close(ready[1]);
    char signal = 0;
    // The byte arrives only after save has returned, so the kill cannot come before the record is
    // stored.
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    // Waiting ensures the child is gone, and its file locks with it, before the database is
    // reopened.
    waitpid(child, &status, 0);
    HistoryStore reopened(path);
    EXPECT_EQ(equations(reopened.fetchNewestFirst()), (std::vector<std::string>{"7\u00D76=42"}));
}

}  // namespace
}  // namespace zentaro::core
