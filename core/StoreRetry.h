// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SqliteDatabase.h"
#include "core/WriteOutcome.h"

#include <chrono>
#include <thread>
#include <utility>

namespace zentaro::core {

// Runs a short write again when another process kept the store busy beyond its busy timeout, pausing a little
// longer each time; the last refusal is thrown, so a press is either written or reported, never dropped.
template <typename Write>
decltype(auto) retryingWhenBusy(Write&& write) {
    constexpr int attempts = 3;
    std::chrono::milliseconds pause(50);
    for (int attempt = 1;; ++attempt) {
        try {
            return write();
        } catch (const StoreBusyError&) {
            if (attempt == attempts) throw;
        }
        std::this_thread::sleep_for(pause);
        pause *= 4;
    }
}

// Runs a short write as retryingWhenBusy does and says what became of it instead of throwing.
template <typename Write>
WriteOutcome outcomeOfWrite(Write&& write) {
    try {
        retryingWhenBusy(std::forward<Write>(write));
        return {};
    } catch (const StoreBusyError& error) {
        return WriteOutcome::busyStore(error.what());
    } catch (const StoreError& error) {
        return WriteOutcome::failure(error.what());
    }
}

}  // namespace zentaro::core
