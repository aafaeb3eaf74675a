// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AutostartEntry.h"

#include "platform/AtomicFiles.h"
#include "platform/XdgDirectories.h"

#include <sstream>
#include <system_error>

namespace zentaro::platform {
namespace {

constexpr const char* choiceKey = "X-Zentaro-Choice";
// Every entry Zentaro writes carries it; one without it is the user's own and is never removed.
constexpr const char* markKey = "X-Zentaro-Entry";

std::string trimmed(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

// Values of the entry's [Desktop Entry] group.
std::string valueOf(const std::string& content, const std::string& key) {
    std::istringstream lines(content);
    std::string line;
    bool inMainGroup = false;
    while (std::getline(lines, line)) {
        const std::string text = trimmed(line);
        if (!text.empty() && text.front() == '[') {
            inMainGroup = text == "[Desktop Entry]";
            continue;
        }
        const std::size_t equals = text.find('=');
        if (inMainGroup && equals != std::string::npos && trimmed(text.substr(0, equals)) == key) {
            return trimmed(text.substr(equals + 1));
        }
    }
    return {};
}

// A desktop entry's string value may not span lines.
std::string oneLine(std::string text) {
    for (char& character : text) {
        if (character == '\n' || character == '\r') character = ' ';
    }
    return text;
}

}  // namespace

std::string desktopEntryExec(const std::filesystem::path& executable, const std::string& arguments) {
    // Inside the quotes of an argument, " ` $ and \ take a backslash; then the value as a whole, being a
    // string of the entry, doubles every backslash, and a field code's % is written %%.
    std::string argument;
    for (const char character : executable.string()) {
        if (character == '"' || character == '`' || character == '$' || character == '\\') argument += '\\';
        argument += character;
    }
    std::string value = "\"";
    for (const char character : argument) {
        if (character == '\\') value += '\\';
        if (character == '%') value += '%';
        value += character;
    }
    value += '"';
    return arguments.empty() ? value : value + " " + arguments;
}

std::string desktopEntryString(const std::string& text) {
    std::string value;
    for (const char character : oneLine(text)) {
        if (character == '\\') value += '\\';
        value += character;
    }
    return value;
}

std::filesystem::path programBesideThisOne(const std::string& name) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path beside = self.parent_path() / name;
        if (std::filesystem::is_regular_file(beside, error)) return beside;
        // In a build folder every program has a folder of its own beside the others.
        const std::filesystem::path built = self.parent_path().parent_path() / name / name;
        if (std::filesystem::is_regular_file(built, error)) return built;
    }
    return name;
}

AutostartEntry::AutostartEntry(std::filesystem::path autostartFolder, Program program)
    : file_(std::move(autostartFolder) / (program.desktopId + ".desktop")), program_(std::move(program)) {}

AutostartEntry AutostartEntry::forUser(Program program) {
    return AutostartEntry(xdgConfigHome() / "autostart", std::move(program));
}

AutostartEntry::Status AutostartEntry::status() const {
    const SmallFile file = readSmallFile(file_);
    if (!file.read()) return {};
    const std::string& content = file.content;
    const std::string chosen = valueOf(content, choiceKey);
    const bool hidden =
        valueOf(content, "Hidden") == "true" || valueOf(content, "X-GNOME-Autostart-enabled") == "false";
    Status status;
    status.enabled = !hidden;
    // An entry without Zentaro's mark is the user's own: whether it starts the program is the user's choice.
    const bool written = valueOf(content, markKey) == "true";
    if ((chosen == "on" || !written) && !hidden) {
        status.choice = Choice::on;
    } else if (chosen == "off" || hidden) {
        status.choice = Choice::off;
    }
    return status;
}

bool AutostartEntry::choose(bool enabled) { return write(enabled ? Choice::on : Choice::off); }

bool AutostartEntry::follow(bool wanted) {
    const Status now = status();
    if (now.choice != Choice::none || now.enabled == wanted) return true;
    if (wanted) return write(Choice::none);
    std::error_code error;
    std::filesystem::remove(file_, error);
    return !error;
}

bool AutostartEntry::write(Choice choice) const {
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    if (error) return false;
    std::string content = "[Desktop Entry]\nType=Application\nName=" + desktopEntryString(program_.name) + "\n";
    for (const Translation& translation : program_.translations) {
        if (!translation.name.empty())
            content += "Name[" + translation.language + "]=" + desktopEntryString(translation.name) + "\n";
    }
    content += "Comment=" + desktopEntryString(program_.comment) + "\n";
    for (const Translation& translation : program_.translations) {
        if (!translation.comment.empty())
            content += "Comment[" + translation.language + "]=" + desktopEntryString(translation.comment) + "\n";
    }
    content +=
        "Exec=" +
        oneLine(desktopEntryExec(program_.executable, program_.arguments)) +
        "\n"
        // Sessions skip an entry whose program is gone, so an uninstalled Zentaro starts nothing at login.
        "TryExec=" +
        desktopEntryString(program_.executable.string()) +
        "\n"
        "Icon=vobrel\n"
        "Terminal=false\n"
        "NoDisplay=true\n" +
        std::string(markKey) + "=true\n";
    if (choice == Choice::off) {
        content += "X-GNOME-Autostart-enabled=false\nHidden=true\n" + std::string(choiceKey) + "=off\n";
    } else {
        content += "X-GNOME-Autostart-enabled=true\n";
        if (choice == Choice::on) content += std::string(choiceKey) + "=on\n";
    }
    return replaceFileAtomically(file_, content);
}

}  // namespace zentaro::platform
