#include "deliverables/zentaro/CommandLine.h"

#include "core/Session.h"
#include "core/SettingsSchema.h"
#include "core/SqliteDatabase.h"
#include "deliverables/zentaro/CoreCommands.h"
#include "deliverables/zentaro/EngineCommands.h"
#include "platform/GroupContainer.h"
#include "platform/SilentFeedback.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace zentaro::cli {
namespace {

// The shared calculation over this user's folder. Presses from the command line are not felt or heard: nobody
// is touching a key, and the command line stays free of the feedback libraries.
std::unique_ptr<core::Session> openSession() {
    return core::Session::openForUser(std::make_shared<platform::SilentFeedback>());
}

constexpr std::string_view usageHead =
    "Usage: zentaro COMMAND [ARGUMENTS]\n"
    "\n"
    "Commands:\n"
    "  eval TEXT          print the value of TEXT\n"
    "  tree [--calls] TEXT print the parsed tree of TEXT (with --calls: as nested calls)\n"
    "  press KEY...       press keys as a widget does, then print expression<TAB>result\n"
    "  state              print the stored calculation\n"
    "  get KEY            print one setting\n"
    "  set KEY VALUE      change one setting\n"
    "  shortcut NAME      run \"Get Expression\" or \"Get Result\"\n"
    "  history            print the history, newest first: date<TAB>expression<TAB>result\n"
    "  --help             show this text\n"
    "\n"
    "Keys: 0-9, the decimal separator, + - \u00D7 \u00F7 % +/- \u232B AC C =\n"
    "\n"
    "Settings for get and set:\n";

constexpr std::string_view usageTail =
    "\n"
    "The shared folder is $ZENTARO_GROUP_DIR, else $XDG_DATA_HOME/zentaro/group.Zentaro.\n"
    "Exit status: 0 on success, 1 when the expression has an error or a store cannot be used, 2 for a usage error.\n";

// What each setting holds, as `set` takes it.
std::string settingValues(const core::Setting& setting) {
    switch (setting.type) {
    case core::SettingType::text:
        return setting.mayBeEmpty ? "any text" : "any text, not empty";
    case core::SettingType::boolean:
        return "true or false";
    case core::SettingType::integer:
        if (setting.minimum == std::numeric_limits<std::int64_t>::min()) return "a whole number";
        return "a whole number from " + std::to_string(setting.minimum) + " to " + std::to_string(setting.maximum);
    }
    return {};
}

void printUsage(std::ostream& out) {
    out << usageHead;
    for (const core::Setting& setting : core::settingsSchema()) {
        std::string name(setting.key);
        name.resize(std::max<std::size_t>(name.size() + 1, 21), ' ');
        out << "  " << name << settingValues(setting) << '\n';
    }
    out << usageTail;
}

int usageError(std::ostream& err, std::string_view message) {
    err << "zentaro: " << message << " (see zentaro --help)\n";
    return exitUsage;
}

int dispatch(const std::string& command, std::span<const std::string> rest, std::ostream& out, std::ostream& err) {
    if (command == "tree" || command == "eval") {
        const bool asCalls = command == "tree" && !rest.empty() && rest[0] == "--calls";
        const auto texts = rest.subspan(asCalls ? 1 : 0);
        if (texts.size() != 1) return usageError(err, command + " takes exactly one TEXT");
        return command == "tree" ? printTree(texts[0], asCalls, out, err) : printValue(texts[0], out, err);
    }
    if (command == "press") {
        if (rest.empty()) return usageError(err, "press takes at least one KEY");
        return pressKeys(*openSession(), rest, out, err);
    }
    if (command == "state" || command == "history") {
        if (!rest.empty()) return usageError(err, command + " takes no arguments");
        const auto session = openSession();
        return command == "state" ? printState(*session, out, err) : printHistory(*session, out, err);
    }
    if (command == "get") {
        if (rest.size() != 1) return usageError(err, "get takes exactly one KEY");
        return printSetting(*openSession(), rest[0], out, err);
    }
    if (command == "set") {
        if (rest.size() != 2) return usageError(err, "set takes a KEY and a VALUE");
        return changeSetting(*openSession(), rest[0], rest[1], out, err);
    }
    if (command == "shortcut") {
        if (rest.size() != 1) return usageError(err, "shortcut takes exactly one NAME");
        return runShortcut(*openSession(), rest[0], out, err);
    }
    return usageError(err, "unknown command '" + command + "'");
}

}  // namespace

int runCommandLine(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
    if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h" || arguments[0] == "help") {
        printUsage(out);
        return exitSuccess;
    }
    try {
        return dispatch(arguments[0], arguments.subspan(1), out, err);
    } catch (const core::StoreError& error) {
        err << "zentaro: " << error.what() << '\n';
    } catch (const platform::GroupContainerError& error) {
        err << "zentaro: " << error.what() << '\n';
    }
    return exitEngineError;
}

}  // namespace zentaro::cli
