// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/UserDefaultsController.h"
#include "intents/IntentResult.h"

#include <optional>
#include <string>

namespace zentaro::intents {

// A key pressed on a widget, the Today panel or a display control.
struct CAppIntent {
    static constexpr IntentTraits traits{"CAppIntent", false, false};
    static constexpr const char* buttonTitle = "Button";
    static constexpr const char* isWidgetTitle = "isWidget";

    std::string button;  // "" plays the feedback of an empty key and changes nothing
    bool isWidget = true;

    CAppIntent() = default;
    CAppIntent(std::string key, bool fromWidget) : button(std::move(key)), isWidget(fromWidget) {}

    // Presses the key; "=" saves its record at once. What was not written, and why, is in the outcome.
    core::PressOutcome perform(core::UserDefaultsController& controller) const;
};

// A key control of the controls panel, shown as an on/off control: switching it either way presses the key once.
struct CSetValueAppIntent {
    static constexpr IntentTraits traits{" ", false, false};
    static constexpr const char* valueTitle = "Value";
    static constexpr const char* buttonTitle = "Button";

    std::optional<bool> value;  // set by the host to the control's new state; not looked at
    std::optional<std::string> button;

    CSetValueAppIntent() = default;
    explicit CSetValueAppIntent(std::string key) : button(std::move(key)) {}

    core::PressOutcome perform(core::UserDefaultsController& controller) const;
};

}  // namespace zentaro::intents
