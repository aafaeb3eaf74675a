// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LinuxFeedback.h"

#include "platform/ClickSound.h"

#include <utility>

namespace zentaro::platform {

// Turns sound ids and impacts into calls on the shared devices, with one instance serving the
// whole process.
LinuxFeedback::LinuxFeedback(std::shared_ptr<FeedbackDevices> devices, std::filesystem::path clickSound)
    : devices_(std::move(devices)), clickSound_(std::move(clickSound)) {}

void LinuxFeedback::playSystemSound(int soundId) {
    switch (soundId) {
    case shortVibrationSound:
        devices_->vibrate();
        break;
    case keyboardClickSound:
        devices_->play(clickSound_);
        break;
    // An unknown sound id is ignored without an error.
    default:
        break;
    }
}

void LinuxFeedback::impactMedium() { devices_->vibrate(); }

std::shared_ptr<Feedback> systemFeedback() {
    // Built at the first call, by one thread even when several arrive together; later callers
    // share it.
    static const std::shared_ptr<Feedback> feedback =
        std::make_shared<LinuxFeedback>(FeedbackDevices::shared(), clickSoundPath());
    return feedback;
}

}  // namespace zentaro::platform
