#pragma once

#include "platform/CanberraClick.h"
#include "platform/FeedbackdHaptics.h"
#include "platform/FeedbackThread.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace zentaro::platform {

// The haptics and the sound output of this process, driven from their own thread so that a key press never
// waits for a daemon or a sound server. The thread and the connections start with the first press.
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

    struct Counts {
        bool hapticsConnected = false;
        int hapticsAccepted = 0;  // answered by the daemon
        int hapticsRefused = 0;   // refused by the daemon or the bus
        int hapticsSkipped = 0;   // not sent: no connection to a bus
        int soundsPlayed = 0;
        int soundsFailed = 0;
        int dropped = 0;  // not handed over because too many presses were waiting
    };
    Counts counts() const;

    // The application id the daemons are told: the program's own name.
    static std::string applicationId();

private:
    explicit FeedbackDevices(std::string appId);
    FeedbackThread& thread();
    void post(std::function<void()> job);

    std::string appId_;
    FeedbackdHaptics haptics_;
    CanberraClick click_;
    std::atomic<int> dropped_{0};
    std::once_flag threadStarted_;
    // Last, so the thread has ended before the devices it drives are gone.
    std::unique_ptr<FeedbackThread> thread_;
};

}  // namespace zentaro::platform
