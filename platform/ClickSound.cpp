// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ClickSound.h"

#include "platform/XdgDirectories.h"

#include <cstdlib>
#include <system_error>

namespace zentaro::platform {

// Searches data folders in order and returns the first regular file found, so an earlier folder
// overrides a later one.
std::filesystem::path findClickSound(const std::vector<std::filesystem::path>& dataDirectories) {
    for (const std::filesystem::path& directory : dataDirectories) {
        if (directory.empty()) continue;
        std::filesystem::path candidate = directory / "zentaro" / "sounds" / "click.wav";
        std::error_code error;
        // With the error code, an unreadable folder counts as a miss instead of throwing.
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return {};
}

std::filesystem::path clickSoundPath() {
    // Returned without checking the file, so a wrong path does not fall back to the folders.
    if (const char* chosen = std::getenv("ZENTARO_CLICK_SOUND"); chosen != nullptr && *chosen != '\0') return chosen;
    std::vector<std::filesystem::path> directories{ownDataDirectory(), xdgDataHome()};
    for (std::filesystem::path& directory : xdgDataDirs()) directories.push_back(std::move(directory));
    return findClickSound(directories);
}

}  // namespace zentaro::platform
