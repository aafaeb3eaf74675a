// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

namespace zentaro::platform {

// What a key press can be felt and heard through.
class Feedback {
public:
    // The system sounds a press plays: a short vibration and the keyboard click.
    static constexpr int shortVibrationSound = 1519;
    static constexpr int keyboardClickSound = 1104;

    virtual ~Feedback() = default;
    // Plays one of the system sounds above; unknown identifiers and missing devices are silent.
    virtual void playSystemSound(int soundId) = 0;
    // One medium-strength haptic impact.
    virtual void impactMedium() = 0;
};

// The process-wide feedback of this machine. Without a feedback daemon or a sound server it is silent.
std::shared_ptr<Feedback> systemFeedback();

}  // namespace zentaro::platform
