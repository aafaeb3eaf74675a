// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zentaro::platform {

// A program's XDG autostart entry ($XDG_CONFIG_HOME/autostart/ID.desktop), which desktop sessions start at
// login. The program turns it on and off as it needs (follow), but once the user has chosen (choose), that
// choice stays: it is written into the entry itself, "off" as Hidden=true, which sessions honour. An entry
// the session's own settings turned off (Hidden=true or X-GNOME-Autostart-enabled=false) counts as chosen too.
// Every entry written here carries Zentaro's mark (X-Zentaro-Entry=true) and names the program in TryExec=,
// so that sessions skip it once the program is uninstalled; an entry without the mark is the user's own, its
// state the user's choice, and is never removed. The entry is read and written as a small state file (AtomicFiles.h): a
// symbolic link there is refused, never followed.
class AutostartEntry {
public:
    // Name[de]= and Comment[de]=, so that the session's list of programs started at login speaks the user's
    // language.
    struct Translation {
        std::string language;  // "de"
        std::string name;
        std::string comment;
    };
    struct Program {
        std::string desktopId;  // "vobrel-widgets": the entry's file name without ".desktop"
        std::string name;       // Name=
        std::string comment;    // Comment=
        std::filesystem::path executable;
        std::string arguments;  // appended to Exec= as they are; empty for none
        std::vector<Translation> translations = {};
    };

    AutostartEntry(std::filesystem::path autostartFolder, Program program);
    // The entry in $XDG_CONFIG_HOME/autostart.
    static AutostartEntry forUser(Program program);

    enum class Choice { none, on, off };
    struct Status {
        bool enabled = false;
        Choice choice = Choice::none;
    };
    Status status() const;

    // The user's choice; false when it could not be written.
    bool choose(bool enabled);
    // Turns the entry on or off for the program's own reasons, unless the user has chosen. False when a
    // change was needed and could not be made.
    bool follow(bool wanted);

    const std::filesystem::path& file() const { return file_; }

private:
    bool write(Choice choice) const;

    std::filesystem::path file_;
    Program program_;
};

// The path of `name` beside the running program when it is there (an installed prefix, or one build), else
// `name` alone, for the search path to find.
std::filesystem::path programBesideThisOne(const std::string& name);

// A desktop entry's string value: backslashes escaped, line breaks made spaces.
std::string desktopEntryString(const std::string& text);

// The Exec= value that starts `executable`: quoted and escaped as desktop entries require.
std::string desktopEntryExec(const std::filesystem::path& executable, const std::string& arguments);

}  // namespace zentaro::platform
