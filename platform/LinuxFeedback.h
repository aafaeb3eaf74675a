// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Feedback.h"
#include "platform/FeedbackDevices.h"

#include <filesystem>
#include <memory>

namespace zentaro::platform {

// Feedback on Linux: the short vibration and the medium impact are the daemon's button event, the keyboard
// click is our own click sound. Every call hands its press to the devices' thread and returns at once.
class LinuxFeedback final : public Feedback {
public:
    LinuxFeedback(std::shared_ptr<FeedbackDevices> devices, std::filesystem::path clickSound);

    void playSystemSound(int soundId) override;
    void impactMedium() override;

private:
    std::shared_ptr<FeedbackDevices> devices_;
    std::filesystem::path clickSound_;
};

}  // namespace zentaro::platform
