#pragma once

#include "core/Calculator.h"
#include "core/UserDefaults.h"

namespace zentaro::core {

// Reads the stored expression and decimals and calculates them in one transaction, so that a key pressed
// meanwhile in another process is not overwritten by the normalised older expression.
Calculation calculateStored(UserDefaults& userDefaults, Calculator& calculator);

}  // namespace zentaro::core
