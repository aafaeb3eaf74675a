// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/zentaro/CommandLine.h"

#include "core/Session.h"
#include "core/SqliteDatabase.h"
#include "deliverables/zentaro/CommandHelp.h"
#include "deliverables/zentaro/CoreCommands.h"
#include "deliverables/zentaro/EngineCommands.h"
#include "deliverables/zentaro/PressKeys.h"
#include "deliverables/zentaro/StoredTextOutput.h"
#include "platform/GroupContainer.h"
#include "platform/SilentFeedback.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zentaro::cli {
namespace {

// The shared calculation over this user's folder. Presses from the command line are not felt or heard: nobody
// is touching a key, and the command line stays free of the feedback libraries.
std::unique_ptr<core::Session> openSession() {
    // Each call opens a session of its own, and the caller owns it. The commands below call this
    // only after their operand count has passed, so a wrongly counted command line opens no store.
    return core::Session::openForUser(std::make_shared<platform::SilentFeedback>());
}

// The message names what the user typed, escaped so that it stays one line of text whatever it holds.
int usageError(std::ostream& err, std::string_view message) {
    // Returns the exit code so that a caller can report and leave in one statement, as in return
    // usageError(...).
    err << "zentaro: " << escapedForOutput(message) << " (see zentaro --help)\n";
    return exitUsage;
}

// One command's arguments with its options taken out. Options may stand anywhere before "--"; after it every
// argument is an operand, so a text may begin with "-".
struct CommandArguments {
    // Looked at before dispatch, so help is printed and the run succeeds even when the operands
    // would be refused: "get --help" needs no KEY.
    bool help = false;
    // tree: the tree as nested calls.
    bool asCalls = false;
    ErrorFormat errorFormat = ErrorFormat::words;
    // In the order typed. "eval -- -x" leaves one operand, "-x".
    std::vector<std::string> operands;
};

// "--help", "--x=y", "-h": an option. "-" alone (standard input) and "-5", "-(2)", "-√4" (texts) are operands.
bool looksLikeOption(std::string_view argument) {
    // "--" alone is no option. As the first word of a command line it is therefore refused as an
    // unknown command, not as an unknown option.
    if (argument.starts_with("--")) return argument.size() > 2;
    // The size test comes first because argument[1] is read after it. Only ASCII letters count, so
    // the first byte of "√" falls outside both ranges, while "-x" is taken as an option and needs
    // "--" before it.
    return argument.size() > 1 && argument[0] == '-' &&
           ((argument[1] >= 'a' && argument[1] <= 'z') || (argument[1] >= 'A' && argument[1] <= 'Z'));
}

// The match is exact, case included. An empty name gives nullopt too, and readArguments relies on
// that to refuse a missing value.
std::optional<ErrorFormat> errorFormatNamed(std::string_view name) {
    if (name == "words") return ErrorFormat::words;
    if (name == "code") return ErrorFormat::code;
    return std::nullopt;
}

// The arguments after the command's name; an error message when an option is unknown or wrong.
std::optional<CommandArguments> readArguments(const std::string& command, std::span<const std::string> rest,
                                              std::string& error) {
    // Only these two commands take --error-format and get the hint about "--" in the error for an
    // unknown option.
    const bool readsExpressions = command == "eval" || command == "tree";
    CommandArguments read;
    bool optionsEnded = false;
    // Counted by index because an option may take the argument after it as its value.
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const std::string& argument = rest[i];
        if (optionsEnded) {
            read.operands.push_back(argument);
        } else if (argument == "--") {
            // Only the first "--" is dropped; a later one is kept as an operand.
            optionsEnded = true;
        } else if (!looksLikeOption(argument)) {
            read.operands.push_back(argument);
        } else if (argument == "--help" || argument == "-h") {
            read.help = true;
        } else if (command == "tree" && argument == "--calls") {
            read.asCalls = true;
        } else if (readsExpressions && argument.starts_with("--error-format")) {
            // Both "--error-format=code" and "--error-format code" set the value to "code". When
            // the option stands last with nothing after it, the value stays empty and is refused
            // below like any unknown name.
            std::string value;
            if (argument.starts_with("--error-format=")) {
                value = argument.substr(std::string_view("--error-format=").size());
            } else if (argument == "--error-format" && i + 1 < rest.size()) {
                // Moves past the value as well, or the next round would take it for an operand.
                value = rest[++i];
            }
            const std::optional<ErrorFormat> format = errorFormatNamed(value);
            if (!format) {
                error = "--error-format takes words or code";
                return std::nullopt;
            }
            // When the option is given more than once, the last one counts.
            read.errorFormat = *format;
        } else {
            error = "unknown option " + argument + " for " + command;
            if (readsExpressions) error += "; put -- before a TEXT that begins with -";
            return std::nullopt;
        }
    }
    return read;
}

int pressCommand(std::span<const std::string> words, const Streams& streams) {
    if (words.empty()) return usageError(streams.err, "press takes at least one KEY");
    // Every word is checked before the store is opened: a command with a word that is no key changes nothing.
    if (const std::optional<std::string> refused = firstWordThatIsNoKey(words)) {
        streams.err << "zentaro: \u201C" << escapedForOutput(*refused) << "\u201D is no key; the keys are "
                    << pressableKeysText << '\n';
        return exitUsage;
    }
    // The session has to be open before the words become keys, because the conversion needs the
    // calculator's decimal separator. It stays in a local variable since pressKeys works on a
    // reference to it.
    const auto session = openSession();
    return pressKeys(*session, keysToPress(words, session->calculator().decimalSeparator()), streams.out, streams.err);
}

int dispatch(const std::string& command, const CommandArguments& arguments, const Streams& streams) {
    const std::vector<std::string>& operands = arguments.operands;
    if (command == "eval" || command == "tree") {
        // Holds references to the caller's streams. The place of an error is marked only when
        // standard error is a terminal.
        const EngineOutput output{streams.out, streams.err, arguments.errorFormat, streams.errIsTerminal};
        // Without a text, or with "-", eval reads standard input line by line. tree has no such
        // form: it parses "-" as a text.
        if (command == "eval" && (operands.empty() || (operands.size() == 1 && operands[0] == "-"))) {
            return printValuesOfLines(streams.in, output);
        }
        // A text the shell has split is refused here, not joined: eval 1 + 2 arrives as three
        // operands, eval "1 + 2" as one.
        if (operands.size() != 1) return usageError(streams.err, command + " takes exactly one TEXT");
        return command == "tree" ? printTree(operands[0], arguments.asCalls, output) : printValue(operands[0], output);
    }
    if (command == "press") return pressCommand(operands, streams);
    if (command == "state" || command == "history") {
        if (!operands.empty()) return usageError(streams.err, command + " takes no arguments");
        const auto session = openSession();
        return command == "state" ? printState(*session, streams.out, streams.err)
                                  : printHistory(*session, streams.out, streams.err);
    }
    if (command == "get") {
        if (operands.size() != 1) return usageError(streams.err, "get takes exactly one KEY");
        // The temporary session lives until the end of this full expression, so it outlasts the
        // call that uses it. The same holds for set and shortcut below.
        return printSetting(*openSession(), operands[0], streams.out, streams.err);
    }
    if (command == "set") {
        if (operands.size() != 2) return usageError(streams.err, "set takes a KEY and a VALUE");
        return changeSetting(*openSession(), operands[0], operands[1], streams.out, streams.err);
    }
    if (command == "shortcut") {
        if (operands.size() != 1) return usageError(streams.err, "shortcut takes exactly one NAME");
        return runShortcut(*openSession(), operands[0], streams.out, streams.err);
    }
    // runCommandLine has already asked isCommand, so this answers for a name that isCommand
    // accepts but no branch above handles. A new command needs both.
    return usageError(streams.err, "unknown command '" + command + "'");
}

}  // namespace

int runCommandLine(std::span<const std::string> arguments, const Streams& streams) {
    // The emptiness test guards every later use of arguments[0]. A bare call prints the usage and
    // counts as success.
    if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h") {
        printUsage(streams.out);
        return exitSuccess;
    }
    const std::string& command = arguments[0];
    if (command == "--version") {
        streams.out << "zentaro " << ZENTARO_VERSION << '\n';
        return exitSuccess;
    }
    if (command == "help") {
        if (arguments.size() == 1) {
            printUsage(streams.out);
            return exitSuccess;
        }
        // A name that is no command and a surplus of names both end in the usage error below.
        if (arguments.size() == 2 && printCommandHelp(arguments[1], streams.out)) return exitSuccess;
        return usageError(streams.err, "help takes one COMMAND");
    }
    // Checked before the options are read, so that readArguments can name a real command in its
    // errors.
    if (!isCommand(command)) {
        if (looksLikeOption(command)) return usageError(streams.err, "unknown option " + command);
        return usageError(streams.err, "unknown command '" + command + "'");
    }
    std::string error;
    const std::optional<CommandArguments> read = readArguments(command, arguments.subspan(1), error);
    if (!read) return usageError(streams.err, error);
    if (read->help) {
        printCommandHelp(command, streams.out);
        return exitSuccess;
    }
    // Wrong expressions and refused presses come back as exit codes. These two exception types are
    // turned into a message and exit code 1; any other type passes on to the caller.
    try {
        return dispatch(command, *read, streams);
    } catch (const core::StoreError& failure) {
        streams.err << "zentaro: " << failure.what() << '\n';
    } catch (const platform::GroupContainerError& failure) {
        streams.err << "zentaro: " << failure.what() << '\n';
    }
    return exitEngineError;
}

}  // namespace zentaro::cli
