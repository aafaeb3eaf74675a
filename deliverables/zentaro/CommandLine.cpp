#include "deliverables/zentaro/CommandLine.h"

#include "deliverables/zentaro/EngineCommands.h"

namespace zentaro::cli {
namespace {

constexpr std::string_view usage =
    "Usage: zentaro COMMAND [ARGUMENTS]\n"
    "\n"
    "Commands:\n"
    "  tree TEXT    print the parsed expression tree of TEXT\n"
    "  --help       show this text\n"
    "\n"
    "Exit status: 0 on success, 1 when the expression has an error, 2 for a usage error.\n";

int usageError(std::ostream& err, std::string_view message) {
    err << "zentaro: " << message << " (see zentaro --help)\n";
    return exitUsage;
}

}  // namespace

int runCommandLine(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
    if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h" || arguments[0] == "help") {
        out << usage;
        return exitSuccess;
    }
    const std::string& command = arguments[0];
    const auto rest = arguments.subspan(1);
    if (command == "tree") {
        if (rest.size() != 1) return usageError(err, "tree takes exactly one TEXT");
        return printTree(rest[0], out, err);
    }
    return usageError(err, "unknown command '" + command + "'");
}

}  // namespace zentaro::cli
