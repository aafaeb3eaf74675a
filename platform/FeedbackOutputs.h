// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>

namespace zentaro::platform {

// What became of the presses handed to the feedback outputs, for diagnostics and tests.
struct FeedbackCounts {
    bool hapticsConnected = false;
    int hapticsAccepted = 0;  // answered by the daemon
    int hapticsRefused = 0;   // refused by the daemon or the bus
    int hapticsSkipped = 0;   // not sent: no connection to a bus
    int soundsPlayed = 0;
    int soundsFailed = 0;
    int dropped = 0;  // not handed over because too many presses were waiting
};

// The haptics and the sound output, driven from a thread of their own. They live in a module of their own that
// is loaded on the first press, so a process that never gives feedback (evaluating on the command line, say)
// never loads the daemons' client libraries.
class FeedbackOutputs {
public:
    virtual ~FeedbackOutputs() = default;
    // One short haptic pulse.
    virtual void vibrate() = 0;
    // Plays a sound file once.
    virtual void play(const std::filesystem::path& sound) = 0;
    // Blocks until every press handed over so far has been passed to the daemons.
    virtual void waitForPostedPresses() = 0;
    // Blocks until `answers` haptic triggers in all have been answered by the daemon or the bus, `most` at the
    // longest; whether they have.
    virtual bool waitForHapticAnswers(int answers, std::chrono::milliseconds most) = 0;
    virtual FeedbackCounts counts() const = 0;
};

// The module's file name (found through the program's library path) and its one entry point, which takes the
// application id the daemons are told and returns outputs the caller owns.
inline constexpr const char* feedbackModuleFile = "libzentaro-feedback.so";
inline constexpr const char* createFeedbackOutputsEntry = "zentaro_create_feedback_outputs";
using CreateFeedbackOutputs = FeedbackOutputs* (*)(const char* applicationId);

}  // namespace zentaro::platform
