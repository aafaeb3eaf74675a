// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

namespace zentaro::platform {

// Haptic feedback through the feedback daemon (feedbackd, by way of libfeedback). Used on the feedback thread
// only; the library keeps one connection per process, so there is one of these per process at a time.
class FeedbackdHaptics {
public:
    // The event the daemon's theme maps to a short rumble, and the profile that keeps its sound out.
    static constexpr const char* buttonEvent = "button-pressed";
    static constexpr const char* hapticOnlyProfile = "quiet";

    // Connects to the daemon under `appId`. Without a session bus this fails, and every press stays silent.
    void start(const std::string& appId);
    // Sends what has been triggered so far and lets the library go.
    void stop();

    // Asks the daemon for the button event. Returns at once; the daemon's answer arrives on the loop.
    void triggerButtonPressed();

    bool connected() const { return connected_; }
    // How many triggers the daemon has accepted, how many it (or the bus) refused and how many were skipped for
    // want of a connection, for diagnostics and tests.
    int accepted() const { return accepted_; }
    int refused() const { return refused_; }
    int skipped() const { return skipped_; }
    // Waits, on any thread but the loop's, until `answers` triggers in all have been answered, `most` at the
    // longest; whether they have.
    bool waitForAnswers(int answers, std::chrono::milliseconds most) const;
    // The daemon's (or the bus's) answer to one trigger, as the loop receives it.
    void recordAnswer(bool accepted);

private:
    mutable std::mutex answersMutex_;
    mutable std::condition_variable answersChanged_;
    std::atomic<bool> connected_{false};
    std::atomic<int> accepted_{0};
    std::atomic<int> refused_{0};
    std::atomic<int> skipped_{0};
};

}  // namespace zentaro::platform
