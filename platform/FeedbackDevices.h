// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FeedbackOutputs.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace zentaro::platform {

// The haptics and the sound output of this process, driven from their own thread so that a key press never
// waits for a daemon or a sound server. The feedback module, its thread and the connections start with the
// first press; without the module every press stays silent.
class FeedbackDevices {
public:
    // The one set of devices of this process (the haptics library allows one connection per process). It lives
    // while anyone holds it; the next call after that starts a new one.
    static std::shared_ptr<FeedbackDevices> shared();

    FeedbackDevices(const FeedbackDevices&) = delete;
    FeedbackDevices& operator=(const FeedbackDevices&) = delete;
    ~FeedbackDevices();

    // One short haptic pulse.
    void vibrate();
    // Plays a sound file once.
    void play(const std::filesystem::path& sound);

    // Blocks until every press handed over so far has been passed to the daemons. Never call it on the devices'
    // own thread.
    void waitForPostedPresses();
    // Blocks until `answers` haptic presses in all have been answered by the daemon or the bus, `most` at the
    // longest; whether they have. False at once when nothing was ever pressed.
    bool waitForHapticAnswers(int answers, std::chrono::milliseconds most);

    using Counts = FeedbackCounts;
    Counts counts() const;

    // The application id the daemons are told: the program's own name.
    static std::string applicationId();

private:
    explicit FeedbackDevices(std::string appId);
    // The module's outputs, loaded on first use; null when the module cannot be loaded.
    FeedbackOutputs* outputs();

    std::string appId_;
    std::once_flag loaded_;
    std::unique_ptr<FeedbackOutputs> outputs_;
    // outputs_ once it is made, for readers that must not load the module themselves.
    std::atomic<FeedbackOutputs*> published_{nullptr};
};

}  // namespace zentaro::platform
