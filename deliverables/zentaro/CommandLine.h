// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace zentaro::cli {

// Exit codes of the command line: scripts rely on them.
inline constexpr int exitSuccess = 0;
inline constexpr int exitEngineError = 1;
// A store that cannot be used, or a press or record it did not take.
inline constexpr int exitStoreError = 1;
inline constexpr int exitUsage = 2;

// Where one run of the command line reads and writes.
struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    // Standard error is a terminal that a person reads: errors mark their place under the text.
    bool errIsTerminal = false;
};

// Runs one command line (without the program name) and returns its exit code.
int runCommandLine(std::span<const std::string> arguments, const Streams& streams);

}  // namespace zentaro::cli
