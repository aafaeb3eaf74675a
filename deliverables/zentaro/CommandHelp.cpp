// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/zentaro/CommandHelp.h"

#include "core/SettingsSchema.h"
#include "deliverables/zentaro/PressKeys.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace zentaro::cli {
namespace {

// Writes the help of the zentaro command, both the overview of all commands and the page of a
// single one. Both come from one constant table, which also decides what counts as a command name,
// so a new entry there is recognised and listed without further changes. The settings part is
// built from core::settingsSchema() at the time of printing and so follows the schema. The text
// goes to the stream the caller passes in.
struct Command {
    std::string_view name;
    std::string_view synopsis;  // after "zentaro "
    std::string_view brief;     // the synopsis in the overview
    std::string_view summary;   // one line for the overview
    std::string_view details;   // the rest of the command's own help
};

// Shared by the help of eval and tree. The two formats count differently: foo at the start of a
// text is at 1 in words, but 0..3 in code, where counting starts at 0 and the end lies one past
// the last character.
constexpr std::string_view expressionErrors =
    "  --error-format=words  an error in words with its place, counted in characters from 1 (the default):\n"
    "                        error: unknown function \u201Cfoo\u201D at 1\n"
    "  --error-format=code   the engine's kind and range, from 0: error: unknownFunction(foo) 0..3\n"
    "  --                    the end of the options: a TEXT after it may begin with -\n";

// The size must match the number of entries: one too many does not compile, while one too few
// would leave an entry with an empty name that commandNamed("") finds. The overview lists the
// commands in this order.
constexpr std::array<Command, 8> commands{{
    {"eval", "eval [--error-format=words|code] [--] [TEXT | -]", "eval [TEXT | -]",
     "print the value of TEXT, or of each line read",
     "Prints the value of TEXT as the shortest text that reads back as the same number (5, 0.1, 1e+16, nan).\n"
     "Without TEXT, or with -, reads standard input: one expression a line, its value a line; blank lines are\n"
     "passed over, and an error names its line (error: line 2: ...). The exit status is 1 when any failed.\n"},
    {"tree", "tree [--calls] [--error-format=words|code] [--] TEXT", "tree [--calls] TEXT",
     "print the parsed expression tree of TEXT",
     "Prints the expression tree TEXT is read as, as a text that reads back as the same tree, with parentheses\n"
     "where they are needed; with --calls, as nested calls (multiply(add(1.0, 2.0), 3.0)).\n"},
    {"press", "press KEY...", "press KEY...", "press keys as a widget does, then print expression<TAB>result",
     "Presses each KEY on the shared calculation as a widget key does, then prints the expression and the\n"
     "result, separated by a tab. Every KEY is checked first: a word that is no key changes nothing (exit 2).\n"},
    {"state", "state", "state", "print the stored calculation",
     "Prints equation=, result= and calculatedEquation= as stored, one a line (control characters escaped).\n"},
    {"get", "get KEY", "get KEY", "print one setting",
     "Prints the value of one setting (the settings are listed below).\n"},
    {"set", "set KEY VALUE", "set KEY VALUE", "change one setting",
     "Changes one setting; the value must fit it (the settings and their values are listed below).\n"},
    {"shortcut", "shortcut NAME", "shortcut NAME", "run \"Get Expression\" or \"Get Result\"",
     "Runs the shortcut \"Get Expression\" (the expression, operators spaced) or \"Get Result\" and prints it.\n"},
    {"history", "history", "history", "print the history, newest first: date<TAB>expression<TAB>result",
     "Prints one finished calculation a line, newest first: ISO 8601 date, tab, expression, tab, result.\n"
     "Inside a field \\t, \\n, \\r and \\\\ stand for tab, line feed, carriage return and backslash, \\xHH for\n"
     "another control byte or a byte that is no UTF-8, and \\u{HH} for a control character U+0080 to U+009F.\n"},
}};

// Compares whole names, case included. The pointer leads into the constant table, so it stays
// valid for the whole run; null means there is no such command.
const Command* commandNamed(std::string_view name) {
    const auto found = std::ranges::find(commands, name, &Command::name);
    return found == commands.end() ? nullptr : &*found;
}

// What each setting holds, as `set` takes it.
std::string settingValues(const core::Setting& setting) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when a setting type is added. A value outside the cases ends in the empty text below.
    switch (setting.type) {
    case core::SettingType::text:
        return setting.mayBeEmpty ? "any text" : "any text, not empty";
    case core::SettingType::boolean:
        return "true or false";
    case core::SettingType::integer:
        // The lowest 64-bit value as minimum stands for no limit, and then the maximum is not
        // mentioned either.
        if (setting.minimum == std::numeric_limits<std::int64_t>::min()) return "a whole number";
        return "a whole number from " + std::to_string(setting.minimum) + " to " + std::to_string(setting.maximum);
    }
    return {};
}

void printSettings(std::ostream& out) {
    out << "Settings for get and set:\n";
    for (const core::Setting& setting : core::settingsSchema()) {
        std::string name(setting.key);
        // Pads the name to 21 characters, or to one more than its length if that is greater. A
        // name of 8 characters gets 13 spaces, and one of 25 still gets one, so name and values
        // never run together.
        name.resize(std::max<std::size_t>(name.size() + 1, 21), ' ');
        out << "  " << name << settingValues(setting) << '\n';
    }
}

// Used by the help of press and by the overview, so the list of keys reads the same in both.
void printKeys(std::ostream& out) {
    out << "Keys: " << pressableKeysText << "\n(\".\" and \",\" both type the locale's decimal separator)\n";
}

}  // namespace

bool isCommand(std::string_view name) { return commandNamed(name) != nullptr; }

// Returns false and writes nothing for an unknown name, which leaves the message to the caller.
// The table supplies the usage line and the details; what several commands share is added by name
// below.
bool printCommandHelp(std::string_view name, std::ostream& out) {
    const Command* command = commandNamed(name);
    if (command == nullptr) return false;
    out << "Usage: zentaro " << command->synopsis << "\n\n" << command->details;
    if (name == "eval" || name == "tree") out << "\nOptions:\n" << expressionErrors;
    // The comma joins both outputs into one statement under the if. With a semicolon in its place,
    // the keys would be printed for every command. The next line works the same way.
    if (name == "press") out << '\n', printKeys(out);
    if (name == "get" || name == "set") out << '\n', printSettings(out);
    out << "\nExit status: 0 on success, 1 when an expression has an error or a store cannot be used, 2 for a "
           "usage error.\n";
    return true;
}

// Takes the short form of each synopsis from the table, then adds the keys and settings that the
// single pages of press, get and set also show.
void printUsage(std::ostream& out) {
    out << "Usage: zentaro COMMAND [ARGUMENTS]\n"
           "       zentaro COMMAND --help | zentaro --version\n"
           "\n"
           "Commands:\n";
    for (const Command& command : commands) {
        std::string synopsis(command.brief);
        // The same padding as for settings, to 19 characters. "press KEY..." has 12 and gets 7
        // spaces; "tree [--calls] TEXT" already fills 19 and gets one, so its summary starts one
        // column further right.
        synopsis.resize(std::max<std::size_t>(synopsis.size() + 1, 19), ' ');
        out << "  " << synopsis << command.summary << '\n';
    }
    // These two options are not in the table, so their spaces are set by hand to reach the same
    // column: 6 characters and 13 spaces, then 9 and 10. A change of the width above has to be
    // repeated here.
    out << "  --help             show this text\n"
           "  --version          show the version\n"
           "\n";
    printKeys(out);
    out << "\n";
    printSettings(out);
    out << "\n"
           "eval and tree write an error in words with its place (--error-format=code: the engine's kind and range).\n"
           "The shared folder is $ZENTARO_GROUP_DIR, else $XDG_DATA_HOME/zentaro/group.Zentaro.\n"
           "Exit status: 0 on success, 1 when the expression has an error or a store cannot be used, 2 for a usage "
           "error.\n";
}

}  // namespace zentaro::cli
