// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace zentaro::engine {

// The shortest text that reads back as the same double: plain digits when 0.0001 <= |x| < 10^16,
// exponent form otherwise ("1e-05", "1e+16"). NaN is "nan", infinities "inf" and "-inf".
std::string shortestNumberText(double value);

// As above, with ".0" added to a whole value in plain form ("3.0"): how expression trees print numbers.
std::string shortestNumberTextWithFraction(double value);

}  // namespace zentaro::engine
