// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StoredCalculation.h"

#include "core/UserDefaultsController.h"

namespace zentaro::core {

// Reads the decimals setting from the given suite and has the calculator work out its stored
// equation with it.
Calculation calculateStored(UserDefaults& userDefaults, Calculator& calculator) {
    return calculator.calculateStoredEquation(userDefaults.integer(keys::decimals));
}

}  // namespace zentaro::core
