// SPDX-License-Identifier: GPL-3.0-or-later
#include "intents/ShortcutIntents.h"

#include "core/StoredCalculation.h"
#include "core/UserDefaultsController.h"

namespace zentaro::intents {
namespace {

// Both shortcuts run calculateStored and hand back one part of what it gives. The expression first
// goes through spacedOperators, which makes one pass per operator and rebuilds the text each time;
// the result is returned as it comes.
std::string spacedOperators(std::string text) {
    for (const std::string_view op : {"+", "-", "\u00D7", "\u00F7"}) {
        std::string spaced;
        spaced.reserve(text.size());
        for (std::size_t i = 0; i < text.size();) {
            // × and ÷ take two bytes each in UTF-8, so a match covers the whole operator and skips
            // its full length; "2×3" becomes "2 × 3".
            if (text.compare(i, op.size(), op) == 0) {
                spaced += ' ';
                spaced += op;
                spaced += ' ';
                i += op.size();
            } else {
                spaced += text[i++];
            }
        }
        text = std::move(spaced);
    }
    return text;
}

}  // namespace

TextIntentResult GetFormulaIntent::perform(core::UserDefaults& userDefaults, core::Calculator& calculator) const {
    return {spacedOperators(core::calculateStored(userDefaults, calculator).equation)};
}

TextIntentResult GetResultIntent::perform(core::UserDefaults& userDefaults, core::Calculator& calculator) const {
    return {core::calculateStored(userDefaults, calculator).result};
}

}  // namespace zentaro::intents
