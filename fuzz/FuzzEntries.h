// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The entry points the fuzzers drive, one per public entry of the engine and the core. Each runs one input
// and returns what went wrong, if anything; the fuzzers stop on it and the test run replays every saved input.
namespace zentaro::fuzz {

using Finding = std::optional<std::string>;

// parseExpression in three configurations: a tree or an error inside the text.
Finding parseText(std::string_view text);
// evaluate: a value or an error inside the text, the same with the one-shot, the plain and the compiled paths.
Finding evaluateText(std::string_view text);
// Calculator::calculate on a temporary container; the first byte chooses the decimals.
Finding calculateText(std::string_view input);
// A sequence of key presses into a temporary container, each followed by a calculation as surfaces do.
Finding pressKeys(std::string_view input);

}  // namespace zentaro::fuzz
