#pragma once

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

// Runs one command line (without the program name) and returns its exit code.
int runCommandLine(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);

}  // namespace zentaro::cli
