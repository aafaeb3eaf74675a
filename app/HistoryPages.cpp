// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HistoryPages.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace zentaro::app {
namespace {

using Key = std::pair<core::History::Clock::time_point, std::int64_t>;

// The list's order: by date, then by id (the later saved of the same moment counts as newer).
Key keyOf(const core::History& record) { return {record.date, record.id.value_or(0)}; }

}  // namespace

// Collects into a separate list and replaces the loaded one only at the end, so a read that throws
// leaves the old records in place.
void HistoryPages::reload(core::HistoryStore& store) {
    const bool everything = reachedEnd_;
    std::optional<Key> bound;
    if (!everything && !records_.empty()) bound = keyOf(records_.back());
    // With 250 records loaded and a page size of 100, one fetch of 250 usually covers them all.
    const std::size_t limit = std::max(pageSize_, records_.size());

    std::vector<core::History> fresh;
    bool reachedEnd = false;
    for (;;) {
        std::vector<core::History> page =
            store.fetchPage(fresh.empty() ? std::nullopt : std::optional<Key>(keyOf(fresh.back())), limit);
        const bool lastPage = page.size() < limit;
        bool passedBound = false;
        for (core::History& record : page) {
            if (bound && keyOf(record) < *bound) {
                passedBound = true;
                break;
            }
            fresh.push_back(std::move(record));
        }
        // Tested before the short page: records beyond the bound were left out, so the end does
        // not count as reached.
        if (passedBound) break;
        if (lastPage) {
            reachedEnd = true;
            break;
        }
        if (!bound && !everything) break;  // nothing was loaded yet: the first page is enough
        // Three new records push the last three of 100 loaded ones off the first fetch; the bound
        // is not reached yet, so another fetch follows.
        if (bound && keyOf(fresh.back()) <= *bound) break;
    }
    records_ = std::move(fresh);
    reachedEnd_ = reachedEnd;
}

bool HistoryPages::loadOlder(core::HistoryStore& store) {
    if (reachedEnd_) return false;
    std::vector<core::History> page =
        store.fetchPage(records_.empty() ? std::nullopt : std::optional<Key>(keyOf(records_.back())), pageSize_);
    // A last page that is exactly full leaves this false; the next call then gets an empty page
    // and returns false.
    if (page.size() < pageSize_) reachedEnd_ = true;
    const bool found = !page.empty();
    std::move(page.begin(), page.end(), std::back_inserter(records_));
    return found;
}

}  // namespace zentaro::app
