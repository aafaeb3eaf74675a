// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace zentaro::platform {

// One thread with a GLib main loop of its own, on which every feedback device is used. Posting never waits:
// a key press hands its job over and returns, whatever the daemons or sound servers are doing.
class FeedbackThread {
public:
    // Runs `start` on the new thread before its loop and `stop` after it, both on that thread.
    FeedbackThread(std::function<void()> start, std::function<void()> stop);
    // Lets the jobs posted so far run, then runs `stop` and ends the thread.
    ~FeedbackThread();

    FeedbackThread(const FeedbackThread&) = delete;
    FeedbackThread& operator=(const FeedbackThread&) = delete;

    // At most this many jobs wait at once; more are dropped, so a stalled device cannot pile up presses.
    static constexpr int maximumWaitingJobs = 16;

    // Queues `job` on the loop. Returns false when it was dropped.
    bool post(std::function<void()> job);

    // Blocks until every job posted before this call has run. For tests and orderly shutdown.
    void waitForPostedJobs();

private:
    struct Loop;
    void attach(std::function<void()> job);

    std::unique_ptr<Loop> loop_;
    std::atomic<int> waitingJobs_{0};
    std::thread thread_;
};

}  // namespace zentaro::platform
