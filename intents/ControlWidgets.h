// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Calculator.h"
#include "core/UserDefaults.h"
#include "intents/IntentResult.h"
#include "intents/KeyIntents.h"

#include <optional>
#include <string>
#include <vector>

namespace zentaro::intents {

// One key of the calculator as a control of the controls panel: an on/off control that is always shown off and
// presses its key each time it is switched.
struct CControlWidget {
    std::string title;   // the control's name, kind and display name, in English (translated where shown)
    std::string button;  // the key it presses
    std::optional<std::string> systemImage;
    std::optional<std::string> image;  // our own image; wins over the system symbol

    // The icon to draw: the image when there is one, otherwise the symbol (systemImage, or the key itself)
    // followed by ".circle.fill".
    std::string iconName() const;
    bool iconIsImage() const { return image.has_value(); }
    // What switching the control runs; the new on/off value is not looked at.
    CSetValueAppIntent action() const { return CSetValueAppIntent(button); }
    static constexpr bool isOn = false;  // never shown on
    static constexpr const char* tint = "AccentColor";
};

// A control that shows the current expression or result while the panel is shown.
struct CControlWidgetDisplay {
    enum class DisplayType { result, equation };
    DisplayType displayType;

    const char* kind() const;         // "Result", "Equation"
    const char* displayName() const;  // "Display Result", "Display Expression"
    const char* iconSymbol() const;   // "r.circle.fill", "e.circle.fill"
    const char* labelText() const;    // "Result", "Expression"
    // Running it gives only the feedback of an empty key.
    CAppIntent action() const { return CAppIntent(); }
    // The action label: none unless the control is active; otherwise the calculation brought up to date.
    std::optional<std::string> actionLabel(bool isActive, core::UserDefaults& userDefaults,
                                           core::Calculator& calculator) const;
    static constexpr const char* tint = "AccentColor";
};

// The twenty key controls in keypad order; the decimal-separator control sends the calculator's separator
// and shows the "comma" image for ",", the "dot" image otherwise.
std::vector<CControlWidget> standardKeyControls(const std::string& decimalSeparator);
// The result control, then the expression control.
std::vector<CControlWidgetDisplay> standardDisplayControls();

// The controls' configuration: nothing to configure.
struct CounterControlConfiguration {
    static constexpr IntentTraits traits{"Configuration", false, false};
};

}  // namespace zentaro::intents
