// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Feedback.h"

#include <mutex>
#include <string>
#include <vector>

namespace zentaro::platform::testing {

// Records what would have been felt and heard, for tests: "sound 1519", "impact medium".
class RecordingFeedback final : public Feedback {
public:
    void playSystemSound(int soundId) override {
        std::lock_guard lock(mutex_);
        events_.push_back("sound " + std::to_string(soundId));
    }
    void impactMedium() override {
        std::lock_guard lock(mutex_);
        events_.emplace_back("impact medium");
    }
    std::vector<std::string> events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        events_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
};

}  // namespace zentaro::platform::testing
