#include "platform/FeedbackDevices.h"

#include <cerrno>
#include <utility>

namespace zentaro::platform {

std::shared_ptr<FeedbackDevices> FeedbackDevices::shared() {
    static std::mutex mutex;
    static std::weak_ptr<FeedbackDevices> current;
    std::lock_guard lock(mutex);
    std::shared_ptr<FeedbackDevices> devices = current.lock();
    if (!devices) {
        devices.reset(new FeedbackDevices(applicationId()));
        current = devices;
    }
    return devices;
}

std::string FeedbackDevices::applicationId() {
    const std::string name = program_invocation_short_name != nullptr ? program_invocation_short_name : "";
    return name.empty() ? "zentaro" : name;
}

FeedbackDevices::FeedbackDevices(std::string appId) : appId_(std::move(appId)) {}

FeedbackDevices::~FeedbackDevices() = default;

void FeedbackDevices::vibrate() {
    post([this] { haptics_.triggerButtonPressed(); });
}

void FeedbackDevices::play(const std::filesystem::path& sound) {
    post([this, sound] { click_.play(sound); });
}

void FeedbackDevices::waitForPostedPresses() { thread().waitForPostedJobs(); }

FeedbackDevices::Counts FeedbackDevices::counts() const {
    Counts counts;
    counts.hapticsConnected = haptics_.connected();
    counts.hapticsAccepted = haptics_.accepted();
    counts.hapticsRefused = haptics_.refused();
    counts.hapticsSkipped = haptics_.skipped();
    counts.soundsPlayed = click_.played();
    counts.soundsFailed = click_.failed();
    counts.dropped = dropped_;
    return counts;
}

FeedbackThread& FeedbackDevices::thread() {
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

void FeedbackDevices::post(std::function<void()> job) {
    if (!thread().post(std::move(job))) dropped_.fetch_add(1);
}

}  // namespace zentaro::platform
