// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string_view>

namespace zentaro::engine {

// The engine writes one-line notices (an operator it cannot add, a rewrite limit) through this sink.
// The default sink writes the line to standard error; tests and hosts may install their own.
using LogSink = std::function<void(std::string_view line)>;

void logLine(std::string_view line);
// Installs a sink and returns the one it replaces; an empty sink restores the default.
LogSink setLogSink(LogSink sink);

}  // namespace zentaro::engine
