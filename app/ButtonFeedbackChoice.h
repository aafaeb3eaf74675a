// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/InterfaceText.h"
#include "core/UserDefaults.h"

#include <array>
#include <string_view>

namespace zentaro::app {

// The settings sheet shows each pair of feedback flags (app presses, widget presses) as one of four choices,
// named here in English (the names the settings pass around) and shown in the user's language.
inline constexpr std::array<std::string_view, 4> buttonFeedbackChoices = {
    ZENTARO_INTERFACE_TEXT("Settings", "Off"), ZENTARO_INTERFACE_TEXT("Settings", "App"),
    ZENTARO_INTERFACE_TEXT("Settings", "Widgets"), ZENTARO_INTERFACE_TEXT("Settings", "App & Widgets")};

struct FeedbackFlags {
    bool app = false;
    bool widget = false;
    friend bool operator==(const FeedbackFlags&, const FeedbackFlags&) = default;
};

// The two store keys one choice writes.
struct FeedbackKeys {
    std::string_view app;
    std::string_view widget;
};
extern const FeedbackKeys hapticsKeys;
extern const FeedbackKeys soundsKeys;

// A text that is none of the four choices counts as "Widgets".
FeedbackFlags flagsForChoice(std::string_view choice);
std::string_view choiceForFlags(FeedbackFlags flags);

// Writes both flags of the choice together, so no other process sees half of it.
void storeChoice(core::UserDefaults& defaults, const FeedbackKeys& keys, std::string_view choice);
std::string_view storedChoice(const core::UserDefaults& defaults, const FeedbackKeys& keys);

}  // namespace zentaro::app
