// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Calculator.h"
#include "core/UserDefaults.h"

#include <chrono>
#include <string>
#include <vector>

namespace zentaro::intents {

// What a widget draws: the expression and the result at one moment.
struct CalculatorTimelineEntry {
    std::chrono::system_clock::time_point date;
    std::string equation;
    std::string result;
};

// Entries for the calculator widget. A timeline holds one entry and is never reloaded on its own:
// a key press or a reload request asks for the next one.
class Provider {
public:
    Provider(core::UserDefaults& userDefaults, core::Calculator& calculator)
        : userDefaults_(userDefaults), calculator_(calculator) {}

    CalculatorTimelineEntry placeholder() const;
    // Marks that a widget has been placed ("isWidgetLoaded"), then a neutral entry.
    CalculatorTimelineEntry snapshot() const;
    // The current calculation, brought up to date in the store.
    std::vector<CalculatorTimelineEntry> timeline() const;

private:
    core::UserDefaults& userDefaults_;
    core::Calculator& calculator_;
};

}  // namespace zentaro::intents
