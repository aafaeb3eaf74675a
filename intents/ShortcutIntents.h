// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Calculator.h"
#include "core/UserDefaults.h"
#include "intents/IntentResult.h"

namespace zentaro::intents {

// "Get Expression": the current expression, brought up to date, with its operators spaced.
struct GetFormulaIntent {
    static constexpr IntentTraits traits{"Get Expression", true, false};
    TextIntentResult perform(core::UserDefaults& userDefaults, core::Calculator& calculator) const;
};

// "Get Result": the result of the current expression, or the last good one when it does not evaluate.
struct GetResultIntent {
    static constexpr IntentTraits traits{"Get Result", true, false};
    TextIntentResult perform(core::UserDefaults& userDefaults, core::Calculator& calculator) const;
};

}  // namespace zentaro::intents
