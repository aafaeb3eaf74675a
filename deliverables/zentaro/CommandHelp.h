// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string_view>

namespace zentaro::cli {

// Writes the help of one command ("eval", "press", …): how it is called and what it does. False for a name
// that is no command.
bool printCommandHelp(std::string_view command, std::ostream& out);

// Writes the overview of every command, the keys and the settings.
void printUsage(std::ostream& out);

// "eval tree press …": the command names, for the overview and completion.
bool isCommand(std::string_view name);

}  // namespace zentaro::cli
