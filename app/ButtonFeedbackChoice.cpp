// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ButtonFeedbackChoice.h"

#include "core/UserDefaultsController.h"

namespace zentaro::app {

const FeedbackKeys hapticsKeys{core::keys::hapticFeedbackApp, core::keys::hapticFeedbackWidget};
const FeedbackKeys soundsKeys{core::keys::buttonSoundApp, core::keys::buttonSoundWidget};

// "Widgets" has no test of its own: it reaches the last return together with unknown texts, so a
// misspelt choice turns widget feedback on.
FeedbackFlags flagsForChoice(std::string_view choice) {
    if (choice == "Off") return {false, false};
    if (choice == "App") return {true, false};
    if (choice == "App & Widgets") return {true, true};
    return {false, true};
}

// The indexes rely on the order of buttonFeedbackChoices: {false, true} picks entry 2, "Widgets".
// Reordering that array breaks the round trip with flagsForChoice, which compares texts instead.
std::string_view choiceForFlags(FeedbackFlags flags) {
    if (flags.app) return flags.widget ? buttonFeedbackChoices[3] : buttonFeedbackChoices[1];
    return flags.widget ? buttonFeedbackChoices[2] : buttonFeedbackChoices[0];
}

void storeChoice(core::UserDefaults& defaults, const FeedbackKeys& keys, std::string_view choice) {
    const FeedbackFlags flags = flagsForChoice(choice);
    // Both writes must stay between opening the transaction and commit().
    auto transaction = defaults.transaction();
    defaults.set(keys.app, flags.app);
    defaults.set(keys.widget, flags.widget);
    transaction.commit();
}

std::string_view storedChoice(const core::UserDefaults& defaults, const FeedbackKeys& keys) {
    return choiceForFlags({defaults.boolean(keys.app), defaults.boolean(keys.widget)});
}

}  // namespace zentaro::app
