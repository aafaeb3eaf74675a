// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>

namespace zentaro::testing {

// dbus-monitor on the session bus of this process, writing what it sees to a file. For tests that check what
// went over the bus; stopped when destroyed.
class BusMonitor {
public:
    // Starts watching messages that match `rule` and waits until the bus has made it a monitor.
    BusMonitor(const std::string& rule, std::filesystem::path output);
    ~BusMonitor();
    BusMonitor(const BusMonitor&) = delete;
    BusMonitor& operator=(const BusMonitor&) = delete;

    bool running() const { return pid_ > 0; }
    // Waits until `text` appears `count` times in what was seen (a guard of a minute against a hang), then
    // returns everything seen so far.
    std::string waitFor(const std::string& text, int count) const;

    static int occurrences(const std::string& in, const std::string& text);

private:
    std::filesystem::path output_;
    pid_t pid_ = -1;
};

}  // namespace zentaro::testing
