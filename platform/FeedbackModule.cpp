// SPDX-License-Identifier: GPL-3.0-or-later
// The feedback module: haptics through the feedback daemon and the click through libcanberra, both on one
// thread with a GLib loop. Loaded by FeedbackDevices on the first press.
#include "platform/CanberraClick.h"
#include "platform/FeedbackOutputs.h"
#include "platform/FeedbackThread.h"
#include "platform/FeedbackdHaptics.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace zentaro::platform {
namespace {

// Turns presses into jobs for one feedback thread, which is created by the first call that needs
// it. Vibrations and sounds go through post, which counts the jobs the thread does not take, and
// waitForPostedPresses waits on that same thread. Waiting for haptic answers and reading the
// counts go straight to the devices from the caller's thread, so neither starts the feedback
// thread.
class ThreadedFeedbackOutputs final : public FeedbackOutputs {
public:
    explicit ThreadedFeedbackOutputs(std::string appId) : appId_(std::move(appId)) {}

    void vibrate() override {
        post([this] { haptics_.triggerButtonPressed(); });
    }

    void play(const std::filesystem::path& sound) override {
        // The path is captured by value, because the caller's own may be gone when the job runs.
        post([this, sound] { click_.play(sound); });
    }

    void waitForPostedPresses() override { thread().waitForPostedJobs(); }

    bool waitForHapticAnswers(int answers, std::chrono::milliseconds most) override {
        return haptics_.waitForAnswers(answers, most);
    }

    FeedbackCounts counts() const override {
        // The counters are read one after another, so together they need not describe a single
        // moment.
        FeedbackCounts counts;
        counts.hapticsConnected = haptics_.connected();
        counts.hapticsAccepted = haptics_.accepted();
        counts.hapticsRefused = haptics_.refused();
        counts.hapticsSkipped = haptics_.skipped();
        counts.soundsPlayed = click_.played();
        counts.soundsFailed = click_.failed();
        counts.dropped = dropped_;
        return counts;
    }

private:
    FeedbackThread& thread() {
        // When first presses arrive from several threads at once, one creates the thread and the
        // others wait until thread_ is set.
        std::call_once(threadStarted_, [this] {
            thread_ = std::make_unique<FeedbackThread>(
                [this] {
                    haptics_.start(appId_);
                    click_.start(appId_);
                },
                [this] {
                    haptics_.stop();
                    click_.stop();
                });
        });
        return *thread_;
    }

    void post(std::function<void()> job) {
        if (!thread().post(std::move(job))) dropped_.fetch_add(1);
    }

    std::string appId_;
    FeedbackdHaptics haptics_;
    CanberraClick click_;
    std::atomic<int> dropped_{0};
    std::once_flag threadStarted_;
    // Last, so the thread has ended before the devices it drives are gone.
    std::unique_ptr<FeedbackThread> thread_;
};

}  // namespace
}  // namespace zentaro::platform

// C linkage keeps the name unmangled, so dlsym finds it under the string in
// createFeedbackOutputsEntry; the two must stay equal.
extern "C" __attribute__((visibility("default"))) zentaro::platform::FeedbackOutputs* zentaro_create_feedback_outputs(
    const char* applicationId) {
    return new zentaro::platform::ThreadedFeedbackOutputs(applicationId);
}
