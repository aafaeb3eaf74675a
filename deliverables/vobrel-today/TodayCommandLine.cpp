// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/vobrel-today/TodayCommandLine.h"

namespace zentaro::todayhost {

// Reads the arguments in one pass from left to right and returns either the filled command or the
// first error met. runToday prints an error with this usage text and exits with 2, or prints the
// usage alone for help. Options may come in any order, and when one with a value is repeated the
// last value wins.
const char* const todayUsage =
    "usage: vobrel-today [--appearance light|dark] [--expanded] [--background] [--graphics auto|cpu|gpu]\n"
    "       vobrel-today --toggle\n";

std::variant<TodayCommandLine, CommandLineError> parseTodayCommandLine(const std::vector<std::string>& arguments) {
    TodayCommandLine command;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--appearance") {
            if (i + 1 >= arguments.size()) return CommandLineError{"--appearance takes light or dark"};
            // Stepping i here keeps the loop from reading the value as an option. The next
            // argument is taken whatever it is: "--appearance --expanded" is refused with
            // "--expanded" as the bad value.
            const std::string& value = arguments[++i];
            if (value != "light" && value != "dark")
                return CommandLineError{"--appearance takes light or dark, not " + value};
            command.appearance = value;
        } else if (argument == "--graphics") {
            const std::string choices = "--graphics takes " + std::string(platform::rendererChoices);
            if (i + 1 >= arguments.size()) return CommandLineError{choices};
            const std::string& value = arguments[++i];
            command.graphics = platform::rendererNamed(value);
            if (!command.graphics) return CommandLineError{choices + ", not " + value};
        } else if (argument == "--expanded") {
            command.expanded = true;
        } else if (argument == "--background") {
            command.background = true;
        } else if (argument == "--toggle") {
            command.toggle = true;
        } else if (argument == "--test-control") {
            command.testControl = true;
        } else if (argument == "-h" || argument == "--help") {
            command.help = true;
            // Later arguments go unread: "--help --bogus" shows the usage, while "--bogus --help"
            // is an error.
            return command;
        } else if (argument.starts_with("-")) {
            // Must follow the known options, which start with a dash too.
            return CommandLineError{"unknown option " + argument};
        } else {
            return CommandLineError{"unexpected argument " + argument};
        }
    }
    return command;
}

}  // namespace zentaro::todayhost
