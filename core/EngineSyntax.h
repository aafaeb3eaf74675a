// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zentaro::core {

// A display expression in the engine's syntax: every decimal separator becomes ".", then the percent signs
// are rewritten, then a "*" goes between a digit and an opening parenthesis ("2(3)" is "2*(3)").
std::string engineSyntax(std::string_view displayText, std::string_view decimalSeparator);

// The percent rules, on a text whose decimal point is already ".". An amount followed by "+N%" or "-N%"
// (a digit or "%" right before the operator, closing parentheses not counted) grows or shrinks by N percent:
// that occurrence becomes "*(1.1)" for "+10%" and "*(0.9)" for "-10%". Every other "%" is one hundredth,
// "*(0.01)". Each rule replaces only the occurrence it matched. Linear in the length of the text.
std::string rewritePercentSigns(std::string_view text);

// The factor text of the percent rules: the shortest digits that read back as the same double, with at least
// one fraction digit ("1.1", "2.0"), in exponent form below 0.0001 and from 10^16.
std::string percentFactorText(double factor);

}  // namespace zentaro::core
