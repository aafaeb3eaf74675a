// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace zentaro::core {

// What became of one write to a store, for the caller to act on: a write that did not happen is shown to
// the user, never only logged.
struct [[nodiscard]] WriteOutcome {
    enum class Status {
        written,  // stored (or nothing needed storing)
        refused,  // the text could not be stored as it is; nothing was tried
        busy,     // another process kept the store locked through every retry
        failed,   // the store could not be written (read-only, full disk, damaged)
    };

    Status status = Status::written;
    // For anything but written: why, naming the store.
    std::string reason;

    bool written() const { return status == Status::written; }

    static WriteOutcome refusal(std::string why) { return {Status::refused, std::move(why)}; }
    static WriteOutcome busyStore(std::string why) { return {Status::busy, std::move(why)}; }
    static WriteOutcome failure(std::string why) { return {Status::failed, std::move(why)}; }
};

// What a key press left: the press itself, and for "=" its history record.
struct [[nodiscard]] PressOutcome {
    WriteOutcome press;
    WriteOutcome history;

    bool written() const { return press.written() && history.written(); }
};

}  // namespace zentaro::core
