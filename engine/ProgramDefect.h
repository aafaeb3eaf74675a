// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace zentaro::engine {

// Stops the process for a state no input can produce. The messages are fixed texts.
[[noreturn]] void programDefect(std::string_view message);

}  // namespace zentaro::engine
