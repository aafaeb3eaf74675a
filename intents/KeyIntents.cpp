// SPDX-License-Identifier: GPL-3.0-or-later
#include "intents/KeyIntents.h"

namespace zentaro::intents {

// Both intents pass their key to handleButton and return its outcome unchanged.
core::PressOutcome CAppIntent::perform(core::UserDefaultsController& controller) const {
    return controller.handleButton(button, isWidget);
}

core::PressOutcome CSetValueAppIntent::perform(core::UserDefaultsController& controller) const {
    // An unset button is pressed as the empty key.
    return controller.handleButton(button.value_or(std::string()), true);
}

}  // namespace zentaro::intents
