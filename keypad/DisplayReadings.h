// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Calculator.h"
#include "core/UserDefaults.h"
#include "keypad/DisplayState.h"

#include <functional>
#include <string>
#include <utility>

namespace zentaro::keypad {

// Reads the shared calculation as one kind of surface shows it. Runs on a worker thread, one call at a time.
using DisplayReading = std::function<DisplayState()>;

// The stored calculation with its expression normalised; nothing is evaluated or written. What the Today
// panel shows.
DisplayReading storedDisplayReading(core::UserDefaults& userDefaults, std::string localeName);

// The stored calculation brought up to date by `calculate`, which returns the expression and the result to
// show. A store that still holds what the last call left (expression, decimals and result) is not
// evaluated again, so a change that was only the echo of that call costs nothing.
using StoredCalculation = std::function<std::pair<std::string, std::string>()>;
DisplayReading calculatedDisplayReading(core::UserDefaults& userDefaults, StoredCalculation calculate);

// `calculateStored` with the calculator: what the app and the display controls show.
StoredCalculation storedCalculation(core::UserDefaults& userDefaults, core::Calculator& calculator);

}  // namespace zentaro::keypad
