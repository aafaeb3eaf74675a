// SPDX-License-Identifier: GPL-3.0-or-later
#include "intents/CalculatorTimeline.h"

#include "core/StoredCalculation.h"
#include "core/UserDefaultsController.h"

namespace zentaro::intents {

// Supplies the widget's entries, each stamped with the current time: the placeholder and the
// snapshot show a fixed "0", while the timeline recalculates from the stored defaults.
CalculatorTimelineEntry Provider::placeholder() const { return {std::chrono::system_clock::now(), "0", "0"}; }

CalculatorTimelineEntry Provider::snapshot() const {
    // Written only while unset, so later snapshots do not write to the store again.
    if (!userDefaults_.boolean(core::keys::isWidgetLoaded)) userDefaults_.set(core::keys::isWidgetLoaded, true);
    return {std::chrono::system_clock::now(), "0", "0"};
}

std::vector<CalculatorTimelineEntry> Provider::timeline() const {
    const auto calculation = core::calculateStored(userDefaults_, calculator_);
    return {{std::chrono::system_clock::now(), calculation.equation, calculation.result}};
}

}  // namespace zentaro::intents
