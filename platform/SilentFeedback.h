// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Feedback.h"

namespace zentaro::platform {

// Feedback that is neither felt nor heard: for a process nobody touches, such as the command line.
class SilentFeedback final : public Feedback {
public:
    void playSystemSound(int) override {}
    void impactMedium() override {}
};

}  // namespace zentaro::platform
