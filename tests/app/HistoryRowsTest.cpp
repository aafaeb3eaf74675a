// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HistoryRows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace zentaro::app {

// Stands in the namespace of the type, outside the unnamed one, because gtest finds it by
// argument-dependent lookup. The names are indexed by the enum's value, so they must keep the
// order remove, insert, change.
void PrintTo(const HistoryRowEdit& edit, std::ostream* out) {
    static constexpr const char* kinds[] = {"remove", "insert", "change"};
    *out << kinds[static_cast<int>(edit.kind)] << "(" << edit.first << ", " << edit.count << ")";
}

namespace {

using namespace std::chrono;
using TimePoint = HistoryDays::TimePoint;
using Kind = HistoryRowEdit::Kind;

// Builds the instant in UTC whatever time zone a test gives to HistoryDays, so the expected local
// day can be worked out by hand.
TimePoint utc(year_month_day day, hours hour = 0h, minutes minute = 0min) {
    return TimePoint(sys_days(day)) + hour + minute;
}

// Sets the id directly, which makes the record count as saved without needing a store.
core::History record(std::int64_t id, TimePoint date, std::string equation = "1+1", std::string result = "2") {
    core::History history(date, std::move(equation), std::move(result));
    history.id = id;
    return history;
}

// Holds only what grouping decides. Texts and dates are checked separately where they matter.
struct ExpectedRow {
    std::int64_t recordId;
    bool isNewestOfDay;
    std::string dayLabel;

    friend bool operator==(const ExpectedRow&, const ExpectedRow&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ExpectedRow& row) {
        return out << "{" << row.recordId << ", " << row.isNewestOfDay << ", \"" << row.dayLabel << "\"}";
    }
};

std::vector<ExpectedRow> shape(const std::vector<HistoryRow>& rows) {
    std::vector<ExpectedRow> out;
    for (const HistoryRow& row : rows) out.push_back({row.recordId, row.isNewestOfDay, row.dayLabel});
    return out;
}

// Berlin is one hour ahead of UTC in December, so record 3, though dated the 9th in UTC, belongs
// to the 10th and, as the oldest of that day, carries its label.
TEST(HistoryRows, GroupRecordsByTheirLocalDayNewestDayFirst) {
    HistoryDays days("en_US", "Europe/Berlin");
    const std::vector<core::History> records{
        record(5, utc(2026y / December / 10, 20h), "12+3", "15"),
        record(4, utc(2026y / December / 10, 8h)),
        record(3, utc(2026y / December / 9, 23h, 30min)),  // 00:30 on the 10th in Berlin
        record(2, utc(2026y / December / 9, 22h, 30min)),  // 23:30 on the 9th
        record(1, utc(2026y / March / 5, 10h)),
    };
    const std::vector<HistoryRow> rows = historyRows(records, days);
    EXPECT_EQ(shape(rows), (std::vector<ExpectedRow>{{5, true, ""},
                                                     {4, false, ""},
                                                     {3, false, "Dec 10, 2026"},
                                                     {2, true, "Dec 9, 2026"},
                                                     {1, true, "Mar 5, 2026"}}));
    // Stops here on an empty result, since the lines below index into the rows.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].equation, "12+3");
    EXPECT_EQ(rows[0].result, "15");
    EXPECT_EQ(rows[0].date, records[0].date);
    // A row's day is the instant its local day begins: midnight of the 10th in Berlin is 23:00 UTC
    // on the 9th.
    EXPECT_EQ(rows[0].day, utc(2026y / December / 9, 23h));
    EXPECT_EQ(rows[2].day, rows[0].day);
}

// Days are sorted, but rows inside a day are not. Record 5 at 09:00 is given before record 4 at
// 11:00, so it stays first and gets the newest flag, and the label goes to record 4.
TEST(HistoryRows, OrderTheDaysNewestFirstAndKeepTheGivenOrderInsideADay) {
    HistoryDays days("en_US", "UTC");
    const std::vector<core::History> records{
        record(2, utc(2026y / December / 9, 10h)),
        record(5, utc(2026y / December / 10, 9h)),
        record(1, utc(2026y / March / 5, 10h)),
        record(4, utc(2026y / December / 10, 11h)),
    };
    EXPECT_EQ(shape(historyRows(records, days)),
              (std::vector<ExpectedRow>{
                  {5, true, ""}, {4, false, "Dec 10, 2026"}, {2, true, "Dec 9, 2026"}, {1, true, "Mar 5, 2026"}}));
}

TEST(HistoryRows, LeaveOutRecordsNotSavedAndGiveNothingForNothing) {
    HistoryDays days("en_US", "UTC");
    std::vector<core::History> records{record(1, utc(2026y / March / 5, 10h))};
    // Being later on the same day, this record would take the newest flag from record 1 if it were
    // not left out.
    records.emplace_back(utc(2026y / March / 5, 11h), "2+2", "4");  // no id
    EXPECT_EQ(shape(historyRows(records, days)), (std::vector<ExpectedRow>{{1, true, "Mar 5, 2026"}}));
    EXPECT_TRUE(historyRows({}, days).empty());
}

// Date and texts are identical, so nothing but the id separates the two. Both must appear, with
// one flag and one label between them.
TEST(HistoryRows, KeepEqualRecordsApart) {
    HistoryDays days("en_US", "UTC");
    const TimePoint moment = utc(2026y / March / 5, 10h);
    const std::vector<core::History> records{record(2, moment, "5×6", "30"), record(1, moment, "5×6", "30")};
    EXPECT_EQ(shape(historyRows(records, days)), (std::vector<ExpectedRow>{{2, true, ""}, {1, false, "Mar 5, 2026"}}));
}

// Rows that differ by id, and by result where a case gives one.
std::vector<HistoryRow> rowsOf(const std::vector<std::int64_t>& ids, std::int64_t changedId = -1) {
    std::vector<HistoryRow> rows;
    for (const std::int64_t id : ids) {
        HistoryRow row;
        row.recordId = id;
        row.equation = std::to_string(id) + "+1";
        // Only the row with changedId gets a different result. The default of -1 matches none of
        // the ids used here, so nothing is changed.
        row.result = id == changedId ? "changed" : std::to_string(id + 1);
        rows.push_back(row);
    }
    return rows;
}

// What a model does with the edits.
std::vector<HistoryRow> applied(std::vector<HistoryRow> rows, const std::vector<HistoryRowEdit>& edits,
                                const std::vector<HistoryRow>& after) {
    // Edits are applied one after another, and each position refers to the list as the edits
    // before it have left it.
    for (const HistoryRowEdit& edit : edits) {
        // Looked up anew for each edit, because erasing and inserting invalidate iterators.
        const auto first = rows.begin() + edit.first;
        switch (edit.kind) {
        case Kind::remove:
            rows.erase(first, first + edit.count);
            break;
        case Kind::insert:
            // The new rows are read from the same position in the final list. This works only if
            // everything before that position is already in its final state, so insertions must
            // come front to back.
            rows.insert(first, after.begin() + edit.first, after.begin() + edit.first + edit.count);
            break;
        case Kind::change:
            std::copy(after.begin() + edit.first, after.begin() + edit.first + edit.count, first);
            break;
        }
    }
    return rows;
}

// One transition between two lists of ids. A changedId of -1 means that no row that stays has new
// contents.
struct EditCase {
    const char* name;
    std::vector<std::int64_t> before;
    std::vector<std::int64_t> after;
    std::int64_t changedId;
    std::vector<HistoryRowEdit> edits;
};

class HistoryRowEdits : public ::testing::TestWithParam<EditCase> {};

// Checks the edits twice: against the exact expected list, so that rows which stay are not
// needlessly replaced, and by applying them, which must give the new rows.
TEST_P(HistoryRowEdits, TurnTheShownRowsIntoTheNewOnesKeepingTheRest) {
    const EditCase& row = GetParam();
    const std::vector<HistoryRow> before = rowsOf(row.before);
    const std::vector<HistoryRow> after = rowsOf(row.after, row.changedId);
    const std::vector<HistoryRowEdit> edits = historyRowEdits(before, after);
    EXPECT_EQ(edits, row.edits);
    EXPECT_EQ(applied(before, edits, after), after);
}

// Removals come first, from the back, so earlier positions stay valid. In "Mixed", 5 4 3 2 1 loses
// 2 and then 4, leaving 5 3 1; inserting 6 gives 6 5 3 1, row 3 is changed at position 2, and 0 is
// added at position 4. There is no move, so "Reordered" removes both rows and inserts them again.
INSTANTIATE_TEST_SUITE_P(
    HistoryRows, HistoryRowEdits,
    ::testing::Values(
        EditCase{"Unchanged", {3, 2, 1}, {3, 2, 1}, -1, {}},
        EditCase{"NewestArrives", {3, 2, 1}, {4, 3, 2, 1}, -1, {{Kind::insert, 0, 1}}},
        EditCase{"OneDeleted", {4, 3, 2, 1}, {4, 2, 1}, -1, {{Kind::remove, 1, 1}}},
        EditCase{"AllDeleted", {3, 2, 1}, {}, -1, {{Kind::remove, 0, 3}}},
        EditCase{"FirstRead", {}, {2, 1}, -1, {{Kind::insert, 0, 2}}},
        EditCase{"OlderPageAppended", {3, 2}, {3, 2, 1, 0}, -1, {{Kind::insert, 2, 2}}},
        EditCase{"LabelMoved", {3, 2}, {3, 2}, 2, {{Kind::change, 1, 1}}},
        EditCase{"Mixed",
                 {5, 4, 3, 2, 1},
                 {6, 5, 3, 1, 0},
                 3,
                 {{Kind::remove, 3, 1},
                  {Kind::remove, 1, 1},
                  {Kind::insert, 0, 1},
                  {Kind::change, 2, 1},
                  {Kind::insert, 4, 1}}},
        EditCase{"RunsOfDeletions", {6, 5, 4, 3, 2, 1}, {6, 3}, -1, {{Kind::remove, 4, 2}, {Kind::remove, 1, 2}}},
        EditCase{"Reordered", {1, 2}, {2, 1}, -1, {{Kind::remove, 0, 2}, {Kind::insert, 0, 2}}}),
    [](const ::testing::TestParamInfo<EditCase>& edit) { return std::string(edit.param.name); });

}  // namespace
}  // namespace zentaro::app
