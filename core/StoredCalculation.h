// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Calculator.h"
#include "core/UserDefaults.h"

namespace zentaro::core {

// Calculates the stored expression with the stored decimals. The evaluation holds no lock; its result is
// written only while the expression is still the one evaluated, so a key pressed meanwhile in another process
// is never overwritten by the normalised older expression.
Calculation calculateStored(UserDefaults& userDefaults, Calculator& calculator);

}  // namespace zentaro::core
