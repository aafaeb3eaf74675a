// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/RendererName.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zentaro::todayhost {

// What one start of the Today panel was asked to do.
struct TodayCommandLine {
    std::string appearance;    // "", "light" or "dark": "" follows the desktop
    bool expanded = false;     // open in the expanded mode
    bool background = false;   // behind the status icon only, the panel not shown (as at login)
    std::optional<platform::Renderer> graphics;  // none leaves it to $ZENTARO_GRAPHICS, else automatic
    bool toggle = false;       // hide the running panel when it is shown, else show it (or start shown)
    bool testControl = false;  // read test commands on standard input
    bool help = false;
};

struct CommandLineError {
    std::string message;
};

// Reads the arguments after the program name; an error names what is wrong.
std::variant<TodayCommandLine, CommandLineError> parseTodayCommandLine(const std::vector<std::string>& arguments);

extern const char* const todayUsage;

}  // namespace zentaro::todayhost
