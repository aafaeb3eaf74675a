// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/History.h"

#include <cstddef>
#include <vector>

namespace zentaro::app {

// The part of the history a list has loaded: the newest records down to the oldest one loaded so far,
// newest first, read from the store a page at a time as the list asks for older ones.
class HistoryPages {
public:
    explicit HistoryPages(std::size_t pageSize) : pageSize_(pageSize) {}

    // Reads again what is loaded, so that records saved or deleted since (by any process) show: every record
    // down to the oldest one loaded, at least a page. Throws StoreError when the store cannot be read.
    void reload(core::HistoryStore& store);
    // Adds the next page of older records; false when there were none left.
    bool loadOlder(core::HistoryStore& store);
    // Whether older records may be left in the store.
    bool canLoadOlder() const { return !reachedEnd_; }

    const std::vector<core::History>& records() const { return records_; }

private:
    std::size_t pageSize_;
    std::vector<core::History> records_;
    bool reachedEnd_ = false;
};

}  // namespace zentaro::app
