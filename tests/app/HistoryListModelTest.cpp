// SPDX-License-Identifier: GPL-3.0-or-later
// The history list's model over a shared folder of its own (each test runs in its own process), in Berlin
// time (summer time, and days that do not begin at UTC's midnight) and en_US.
#include "app/HistoryListModel.h"
#include "platform/GroupContainer.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TestSessions.h"

#include <QDate>
#include <QDateTime>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <set>
#include <string>
#include <vector>

namespace zentaro::app {
namespace {

using core::History;

// Set before main(), so that Qt and ICU read them first.
const bool inBerlinInEnglish = [] {
    ::setenv("TZ", "Europe/Berlin", 1);
    ::setenv("LC_ALL", "en_US.UTF-8", 1);
    ::tzset();
    // The value only marks that the initializer ran. SetUp asserts it, which also keeps the
    // variable in use.
    return true;
}();

// Qt gives milliseconds since the Unix epoch in UTC, so the clock must count from that same epoch.
// Midnight in Berlin in winter becomes 23:00 UTC of the day before.
History::Clock::time_point at(const QDateTime& local) {
    return History::Clock::time_point(std::chrono::milliseconds(local.toMSecsSinceEpoch()));
}

// Waits until every read the model was asked for is shown.
bool settle(const HistoryListModel& model) {
    // qWaitFor runs the event loop while it polls, so results delivered through that loop can
    // still arrive. It gives false after 20 seconds, hence the ASSERT_TRUE around the calls.
    return QTest::qWaitFor([&] { return !model.isReading(); }, 20000);
}

// Kept as one comparable value, so that a test can check texts, day flags and order of the whole
// list in a single EXPECT_EQ. The stream operator makes a mismatch readable.
struct Row {
    std::string equation;
    bool isNewestOfDay;
    std::string dayLabel;

    friend bool operator==(const Row&, const Row&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Row& row) {
        return out << "{" << row.equation << ", " << row.isNewestOfDay << ", \"" << row.dayLabel << "\"}";
    }
};

// The rows as QML reads them.
std::vector<Row> shownRows(const HistoryListModel& model) {
    std::vector<Row> rows;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex index = model.index(i);
        rows.push_back({model.data(index, HistoryListModel::EquationRole).toString().toStdString(),
                        model.data(index, HistoryListModel::IsNewestOfDayRole).toBool(),
                        model.data(index, HistoryListModel::DayLabelRole).toString().toStdString()});
    }
    return rows;
}

// Ids tell apart records whose texts and days are equal, which shownRows cannot do.
std::vector<std::int64_t> shownIds(const HistoryListModel& model) {
    std::vector<std::int64_t> ids;
    for (int i = 0; i < model.rowCount(); ++i)
        ids.push_back(model.data(model.index(i), HistoryListModel::RecordIdRole).toLongLong());
    return ids;
}

// Tests write through the store and read through a model built on the same sessions. The model is
// a local of the test body, so it is gone before the sessions it was built on.
class HistoryListModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(inBerlinInEnglish);
        // Taken once, so that the saved dates and the expected labels mean the same day even if
        // the clock moves on.
        today_ = QDate::currentDate();
    }
    // Labels say "Today": a test that ran across midnight cannot tell.
    bool dayChanged() const { return QDate::currentDate() != today_; }
    core::HistoryStore& history() { return sessions.core().historyStore(); }
    // Goes straight to the store, past any model. Saving writes the new id into the record through
    // the pointer, and the return line relies on that id being set.
    std::int64_t save(const QDateTime& local, const char* equation, const char* result) {
        History record(at(local), equation, result);
        history().save({&record});
        return *record.id;
    }
    // The store's own order and contents, read without the model, to compare with what the model
    // shows.
    std::vector<std::int64_t> storedIds() {
        std::vector<std::int64_t> ids;
        for (const History& record : history().fetchNewestFirst()) ids.push_back(*record.id);
        return ids;
    }

    QDate today_;
    zentaro::testing::TestSessions sessions{platform::openGroupContainer()};
};

// Records are saved oldest first, so the expected newest-first order cannot come from simply
// reversing nothing: the list has to order them by date.
TEST_F(HistoryListModelTest, RecordsOfThreeDaysMakeThreeDaysNewestFirstWithTheirSeparators) {
    // A fixed date in the past, so that its label is a written date and not a relative word.
    save(QDateTime(QDate(2024, 3, 5), QTime(12, 0)), "2\u00D72", "4");
    // One second before today's midnight, while the next record lies exactly on it. The two are a
    // second apart and must still fall on different days.
    save(QDateTime(today_.addDays(-1), QTime(23, 59, 59)), "1+1", "2");
    save(QDateTime(today_, QTime(0, 0)), "12+3", "15");
    save(QDateTime(today_, QTime(0, 0, 1)), "7\u00D76", "42");

    HistoryListModel model(sessions.surfaces());
    ASSERT_TRUE(settle(model));
    // Checked just before the labels are compared. A midnight since SetUp would turn the expected
    // "Today" into "Yesterday", so the test is skipped instead of failing.
    if (dayChanged()) GTEST_SKIP() << "the day changed during the test";
    // The label sits on the oldest row of a day and the flag on its newest. Today has two rows, so
    // they are split between them; a day with a single row carries both.
    EXPECT_EQ(shownRows(model), (std::vector<Row>{{"7\u00D76", true, ""},
                                                  {"12+3", false, "Today"},
                                                  {"1+1", true, "Yesterday"},
                                                  {"2\u00D72", true, "Mar 5, 2024"}}));
    EXPECT_EQ(model.count(), 4);
    const QModelIndex newest = model.index(0);
    EXPECT_EQ(model.data(newest, HistoryListModel::ResultRole).toString(), "42");
    EXPECT_EQ(model.data(newest, HistoryListModel::DateRole).toDateTime(), QDateTime(today_, QTime(0, 0, 1)));
    EXPECT_EQ(model.roleNames().value(HistoryListModel::DayLabelRole), "dayLabel");
    EXPECT_FALSE(model.canFetchMore({})) << "every record is loaded";
}

// Removal goes by id. Two records of today have the same texts, and only the one asked for may go.
TEST_F(HistoryListModelTest, ADeletedRecordLeavesTheStoreAndTheList) {
    const std::int64_t older = save(QDateTime(today_, QTime(0, 0)), "12+3", "15");
    const std::int64_t newer = save(QDateTime(today_, QTime(0, 1)), "12+3", "15");  // equal, yet another record
    const std::int64_t yesterday = save(QDateTime(today_.addDays(-1), QTime(12, 0)), "1+1", "2");
    HistoryListModel model(sessions.surfaces());
    ASSERT_TRUE(settle(model));
    EXPECT_EQ(shownIds(model), (std::vector<std::int64_t>{newer, older, yesterday}));

    model.remove(newer);
    ASSERT_TRUE(settle(model));
    if (dayChanged()) GTEST_SKIP() << "the day changed during the test";
    // The remaining row of today had the label but not the flag. With the newer one gone it must
    // gain the flag, although its own record did not change.
    EXPECT_EQ(shownRows(model), (std::vector<Row>{{"12+3", true, "Today"}, {"1+1", true, "Yesterday"}}));
    EXPECT_EQ(storedIds(), (std::vector<std::int64_t>{older, yesterday}));

    model.remove(older);
    model.remove(older);  // a record already gone is nothing to delete
    ASSERT_TRUE(settle(model));
    EXPECT_EQ(shownIds(model), (std::vector<std::int64_t>{yesterday}));
}

TEST_F(HistoryListModelTest, ACalculationFinishedInAnotherProcessAppearsWhenTheStoreChanges) {
    save(QDateTime(today_.addDays(-1), QTime(12, 0)), "1+1", "2");
    HistoryListModel model(sessions.surfaces());
    ASSERT_TRUE(settle(model));
    // Fixes the starting count, so that reaching 2 below can only mean the other process's record
    // came in.
    ASSERT_EQ(model.count(), 1);

    // The child is given this process's shared folder, so it writes to the same store. The
    // calculation 1+2 should be saved there with the result 3.
    const testing::ProcessResult pressed = testing::runProcess(
        ZENTARO_PATH, {"press", "1", "+", "2", "="},
        {{"ZENTARO_GROUP_DIR", platform::groupContainerPath().string()}, {"LC_ALL", "en_US.UTF-8"}});
    ASSERT_EQ(pressed.exitCode, 0) << pressed.err;
    // No call here: the model follows the store file.
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.count() == 2 && !model.isReading(); }, 20000));
    if (dayChanged()) GTEST_SKIP() << "the day changed during the test";
    EXPECT_EQ(shownRows(model), (std::vector<Row>{{"1+2", true, "Today"}, {"1+1", true, "Yesterday"}}));
    EXPECT_EQ(model.data(model.index(0), HistoryListModel::ResultRole).toString(), "3");
}

// With 100 rows to a page, the first read leaves 4900 records, which take 49 more pages. One
// further read comes back empty and ends the paging.
TEST_F(HistoryListModelTest, ThousandsOfRecordsAreReadPageByPageAllOfThemInOrder) {
    // 5000 records, one every 17 minutes back from now: about 59 days.
    std::vector<History> records;
    const auto now = History::Clock::now();
    // Counts down so that the oldest record is stored first. The oldest lies 4999 × 17 = 84983
    // minutes back, which is 59 days and 23 minutes.
    for (int i = 4999; i >= 0; --i)
        records.emplace_back(now - std::chrono::minutes(17 * i), std::to_string(i) + "\u00D72", std::to_string(2 * i));
    // Pointers are taken only once the vector is complete, because growing it could move the
    // records and leave earlier pointers dangling.
    std::vector<History*> pointers;
    for (History& record : records) pointers.push_back(&record);
    history().save(pointers);

    HistoryListModel model(sessions.surfaces());
    ASSERT_TRUE(settle(model));
    EXPECT_EQ(model.count(), static_cast<int>(HistoryListModel::pageSize));
    int reads = 0;
    // The limit of 100 ends the loop even if the model keeps offering more.
    while (model.canFetchMore({}) && reads < 100) {
        model.fetchMore({});
        ASSERT_TRUE(settle(model));
        ++reads;
    }
    EXPECT_EQ(reads, 50) << "49 full pages, then one that finds no more";
    EXPECT_EQ(model.count(), 5000);
    EXPECT_EQ(shownIds(model), storedIds());

    // One label per day, on the day's oldest record; the day's newest has no separator.
    const std::vector<Row> rows = shownRows(model);
    std::set<std::string> labels;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The day is worked out again from the row's own date in local time, so the check does not
        // lean on the model's grouping.
        const QDate day = model.data(model.index(static_cast<int>(i)), HistoryListModel::DateRole).toDateTime().date();
        const bool lastOfDay =
            i + 1 == rows.size() ||
            model.data(model.index(static_cast<int>(i + 1)), HistoryListModel::DateRole).toDateTime().date() != day;
        const bool firstOfDay =
            i == 0 ||
            model.data(model.index(static_cast<int>(i - 1)), HistoryListModel::DateRole).toDateTime().date() != day;
        EXPECT_EQ(!rows[i].dayLabel.empty(), lastOfDay) << i;
        EXPECT_EQ(rows[i].isNewestOfDay, firstOfDay) << i;
        if (lastOfDay) {
            // A label that is already in the set would mean that one day was shown as two separate
            // groups.
            EXPECT_TRUE(labels.insert(rows[i].dayLabel).second) << rows[i].dayLabel;
        }
    }
    EXPECT_GE(labels.size(), 59u);
}

TEST_F(HistoryListModelTest, NothingIsShownOnceAllHistoryIsDeleted) {
    // The minus binds before the remainder, so the offset is 0, -1 or -2 and never a later day:
    // for i = 4 it is -1. Records 60 apart in i share day and minute, so many have equal dates and
    // only their ids differ.
    for (int i = 0; i < 250; ++i) save(QDateTime(today_.addDays(-i % 3), QTime(9, i % 60)), "12+3", "15");
    HistoryListModel model(sessions.surfaces());
    ASSERT_TRUE(settle(model));
    model.fetchMore({});
    ASSERT_TRUE(settle(model));
    // Two pages of 100 are shown and 50 records are still unread, so the deletion below hits a
    // partly loaded list.
    ASSERT_EQ(model.count(), 200);

    // Done on the store and not through the model, which has to notice the change by itself.
    history().removeAll();
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.count() == 0 && !model.isReading(); }, 20000));
    EXPECT_FALSE(model.canFetchMore({}));
    // Reading again from an empty store must leave the list empty.
    model.refresh();
    ASSERT_TRUE(settle(model));
    EXPECT_EQ(model.count(), 0);
}

}  // namespace
}  // namespace zentaro::app
