// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/vobrel-widgets/HostCommandLine.h"

#include "widgetui/WidgetLayoutTables.h"

#include <algorithm>

namespace zentaro::widgethost {
namespace {

// Digits only, from 1, small enough to be an index.
std::optional<std::size_t> positiveNumber(const std::string& text) {
    // Six digits at most keep the value to 999999, so std::stoul below cannot throw. Leading zeros
    // count towards the length: "007" gives 7, but "0000001" is refused.
    if (text.empty() || text.size() > 6 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const auto number = static_cast<std::size_t>(std::stoul(text));
    if (number == 0) return std::nullopt;
    return number;
}

}  // namespace

// Kept by hand beside the parser, so a new verb or option has to be added in both. --test-control,
// -h and --help are parsed but not listed.
const char* const hostUsage =
    "usage: vobrel-widgets [--idiom phone|tablet] [--rendering fullColor|accented|vibrant] [--no-background]\n"
    "                      [--graphics auto|cpu|gpu]\n"
    "       vobrel-widgets place small|large|controls [--idiom phone|tablet]\n"
    "       vobrel-widgets remove small|large|controls [NUMBER]\n"
    "       vobrel-widgets list\n"
    "       vobrel-widgets reload\n"
    "       vobrel-widgets autostart on|off|status\n";

// Works in two steps: the loop takes out the options wherever they stand and gathers the other
// words, then the first word is read as the verb. So "place --idiom tablet small" equals "place
// small --idiom tablet". The first mistake found ends the parse with its error, and of a repeated
// valid option the last one wins.
std::variant<HostCommandLine, CommandLineError> parseHostCommandLine(const std::vector<std::string>& arguments) {
    HostCommandLine command;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The value of an option is the next argument.
        auto value = [&]() -> std::optional<std::string> {
            // Taking the value advances the loop's own index, so it is not read again as an
            // argument. A missing value becomes nullopt and gets the same error as a wrong one.
            if (i + 1 >= arguments.size()) return std::nullopt;
            return arguments[++i];
        };
        if (argument == "--idiom") {
            const auto idiom = value();
            if (!idiom || (*idiom != "phone" && *idiom != "tablet"))
                return CommandLineError{"--idiom takes phone or tablet"};
            command.idiom = *idiom;
        } else if (argument == "--rendering") {
            const auto name = value();
            const auto mode = name ? widgetui::renderingModeNamed(*name) : std::nullopt;
            if (!mode) return CommandLineError{"--rendering takes fullColor, accented or vibrant"};
            command.renderingMode = *mode;
            // Records that a mode was asked for, which the mode alone cannot tell when it equals
            // the default.
            command.renderingGiven = true;
        } else if (argument == "--graphics") {
            const auto graphics = value();
            command.graphics = graphics ? platform::rendererNamed(*graphics) : std::nullopt;
            if (!command.graphics) return CommandLineError{"--graphics takes " + std::string(platform::rendererChoices)};
        } else if (argument == "--no-background") {
            command.showWidgetBackground = false;
        } else if (argument == "--test-control") {
            command.testControl = true;
        } else if (argument == "-h" || argument == "--help") {
            // Help ends the parse at once: "--help --bogus" gives help, while "--bogus --help"
            // fails on the unknown option first.
            command.action = HostCommandLine::Action::help;
            return command;
        } else if (argument.starts_with("-")) {
            // Must stay after the known options. It also catches a negative number, so "remove
            // small -1" is reported as an unknown option.
            return CommandLineError{"unknown option " + argument};
        } else {
            words.push_back(argument);
        }
    }
    // Options alone are a valid command line and leave the action at its default.
    if (words.empty()) return command;
    const std::string& verb = words.front();
    if (verb == "place" || verb == "remove") {
        // The counts include the verb itself: "remove small 2" has three words and passes, while
        // "place small 2" is one too many.
        const std::size_t most = verb == "remove" ? 3 : 2;
        if (words.size() < 2 || words.size() > most) {
            return CommandLineError{verb + " takes one of small, large, controls"};
        }
        command.placeable = widgetui::placeableNamed(words[1]);
        if (!command.placeable) return CommandLineError{verb + " takes small, large or controls, not " + words[1]};
        // Without a third word the number is left as it was, so the caller can tell "remove small"
        // from "remove small 1".
        if (words.size() == 3) {
            command.number = positiveNumber(words[2]);
            if (!command.number) return CommandLineError{"remove takes a number from 1, not " + words[2]};
        }
        command.action = verb == "place" ? HostCommandLine::Action::place : HostCommandLine::Action::remove;
        return command;
    }
    if (verb == "list" || verb == "reload") {
        if (words.size() != 1) return CommandLineError{verb + " takes no argument"};
        command.action = verb == "list" ? HostCommandLine::Action::list : HostCommandLine::Action::reload;
        return command;
    }
    if (verb == "autostart") {
        if (words.size() != 2 || (words[1] != "on" && words[1] != "off" && words[1] != "status")) {
            return CommandLineError{"autostart takes on, off or status"};
        }
        command.action = HostCommandLine::Action::autostart;
        // Stored as typed, since the check above lets only the three known words through.
        command.autostart = words[1];
        return command;
    }
    // Verbs are compared exactly, so "List" ends here as well.
    return CommandLineError{"unknown command " + verb};
}

}  // namespace zentaro::widgethost
