// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/HistoryDays.h"
#include "core/History.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zentaro::app {

// One record of the history list as drawn, in list order (newest first; the list is drawn from the bottom).
// Its day's label stands above the day's oldest record, and a separator line below every record but the
// newest of its day.
struct HistoryRow {
    std::int64_t recordId = 0;
    HistoryDays::TimePoint date;
    std::string equation;
    std::string result;
    HistoryDays::TimePoint day;  // the start of the record's day
    bool isNewestOfDay = false;  // no separator line below it
    std::string dayLabel;        // set on the oldest record of its day only

    friend bool operator==(const HistoryRow&, const HistoryRow&) = default;
};

// Groups records by the day they fall on: in the order given, each record joins its day's group, made on
// first sight; the groups are then ordered newest day first. Records without an id are left out.
std::vector<HistoryRow> historyRows(const std::vector<core::History>& records, HistoryDays& days);

// A step of turning one list of rows into another: remove or insert `count` rows at `first`, or take the
// new contents of `count` rows there. Applied in order, the positions are those of the list as it stands.
struct HistoryRowEdit {
    enum class Kind { remove, insert, change };
    Kind kind;
    int first;
    int count;

    friend bool operator==(const HistoryRowEdit&, const HistoryRowEdit&) = default;
};

// The edits that turn `before` into `after`, both in list order: removals first (from the end), then
// insertions and changes from the start, so that a view keeps the rows that stay. Rows are matched by
// record id; an insertion's rows are those of `after` at the same positions.
std::vector<HistoryRowEdit> historyRowEdits(const std::vector<HistoryRow>& before,
                                            const std::vector<HistoryRow>& after);

}  // namespace zentaro::app
