// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HistoryRows.h"

#include <algorithm>
#include <map>
#include <unordered_set>

namespace zentaro::app {
namespace {

// Adds one row to the edits, widening the last edit when it is of the same kind and adjoins it.
void addEdit(std::vector<HistoryRowEdit>& edits, HistoryRowEdit::Kind kind, int position) {
    if (!edits.empty()) {
        HistoryRowEdit& last = edits.back();
        // Insertions and changes arrive in rising order: positions 5 and 6 become one edit at 5
        // with count 2.
        if (last.kind == kind && kind != HistoryRowEdit::Kind::remove && last.first + last.count == position) {
            ++last.count;
            return;
        }
        // Removals arrive from the end: 7 and then 6 become one edit at 6 with count 2.
        if (last.kind == kind && kind == HistoryRowEdit::Kind::remove && last.first == position + 1) {
            --last.first;
            ++last.count;
            return;
        }
    }
    edits.push_back({kind, position, 1});
}

}  // namespace

std::vector<HistoryRow> historyRows(const std::vector<core::History>& records, HistoryDays& days) {
    struct Day {
        HistoryDays::TimePoint start;
        HistoryDays::TimePoint next;
        std::vector<const core::History*> records;
    };
    std::vector<Day> groups;
    // Holds indexes into the groups, not pointers, since the vector may move its elements as it
    // grows. For the same reason `current` is set again after each addition.
    std::map<HistoryDays::TimePoint, std::size_t> groupOfDay;
    Day* current = nullptr;  // records in date order mostly share the last one's day: no calendar work then
    for (const core::History& record : records) {
        if (!record.id) continue;
        if (!current || record.date < current->start || record.date >= current->next) {
            const HistoryDays::TimePoint start = days.startOfDay(record.date);
            auto [found, isNew] = groupOfDay.try_emplace(start, groups.size());
            // The end is at least a nanosecond past the record, so the range holds its own record
            // even if the calendar gives no later day.
            if (isNew)
                groups.push_back(
                    {start, std::max(days.startOfNextDay(start), record.date + std::chrono::nanoseconds(1)), {}});
            current = &groups[found->second];
        }
        current->records.push_back(&record);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Day& a, const Day& b) { return a.start > b.start; });

    std::vector<HistoryRow> rows;
    for (const Day& day : groups) {
        for (std::size_t i = 0; i < day.records.size(); ++i) {
            const core::History& record = *day.records[i];
            HistoryRow row{*record.id, record.date, record.equation, record.result, day.start, i == 0, {}};
            // The last record of a group is its oldest. A day with a single record gets both the
            // label and the newest mark.
            if (i + 1 == day.records.size()) row.dayLabel = days.label(day.start);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// Ids 5, 4, 3 turning into 6, 5, 3 give a removal at 1, then an insertion at 0; 5 and 3 are
// matched and stay.
std::vector<HistoryRowEdit> historyRowEdits(const std::vector<HistoryRow>& before,
                                            const std::vector<HistoryRow>& after) {
    using Kind = HistoryRowEdit::Kind;
    std::vector<HistoryRowEdit> edits;
    std::unordered_set<std::int64_t> afterIds;
    for (const HistoryRow& row : after) afterIds.insert(row.recordId);

    std::vector<const HistoryRow*> kept;
    // Going from the end, a removal does not shift the positions still to be checked.
    for (int i = static_cast<int>(before.size()) - 1; i >= 0; --i) {
        if (!afterIds.contains(before[static_cast<std::size_t>(i)].recordId)) addEdit(edits, Kind::remove, i);
    }
    std::unordered_set<std::int64_t> keptIds;
    for (const HistoryRow& row : before) {
        if (afterIds.contains(row.recordId)) {
            kept.push_back(&row);
            keptIds.insert(row.recordId);
        }
    }

    std::size_t next = 0;  // the next kept row
    for (std::size_t i = 0; i < after.size(); ++i) {
        const HistoryRow& row = after[i];
        // Everything before i already matches the new list, so i is also the position in the list
        // being edited.
        if (next < kept.size() && kept[next]->recordId == row.recordId) {
            if (!(*kept[next] == row)) addEdit(edits, Kind::change, static_cast<int>(i));
            // A kept row is passed once matched, so the kept rows must turn up in their old order
            // for the edits to hold.
            ++next;
        } else if (keptIds.contains(row.recordId)) {
            // The rows that stay changed their order: replace them all.
            std::vector<HistoryRowEdit> replaceAll;
            // The edits gathered so far are discarded, so these positions refer to the untouched
            // old list.
            if (!before.empty()) replaceAll.push_back({Kind::remove, 0, static_cast<int>(before.size())});
            if (!after.empty()) replaceAll.push_back({Kind::insert, 0, static_cast<int>(after.size())});
            return replaceAll;
        } else {
            addEdit(edits, Kind::insert, static_cast<int>(i));
        }
    }
    return edits;
}

}  // namespace zentaro::app
