// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/XdgDirectories.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

namespace zentaro::platform {
namespace {

// Resolves the base directories from the environment, dropping values that are not absolute, and
// finds the program's own data folder from its executable. The three single-directory lookups
// share one pattern: an empty path from the helper means the default below the home directory.
std::filesystem::path absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path home() {
    const char* value = std::getenv("HOME");
    // With HOME unset or empty the defaults still get an absolute base.
    return value != nullptr && *value != '\0' ? std::filesystem::path(value) : std::filesystem::path("/tmp");
}

}  // namespace

std::filesystem::path xdgDataHome() {
    std::filesystem::path path = absoluteFromEnvironment("XDG_DATA_HOME");
    return path.empty() ? home() / ".local" / "share" : path;
}

std::filesystem::path xdgConfigHome() {
    std::filesystem::path path = absoluteFromEnvironment("XDG_CONFIG_HOME");
    return path.empty() ? home() / ".config" : path;
}

std::filesystem::path xdgCacheHome() {
    std::filesystem::path path = absoluteFromEnvironment("XDG_CACHE_HOME");
    return path.empty() ? home() / ".cache" : path;
}

std::vector<std::filesystem::path> xdgDataDirs() {
    std::vector<std::filesystem::path> directories;
    const char* value = std::getenv("XDG_DATA_DIRS");
    std::string_view rest = value != nullptr ? value : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        // Without a colon the count is npos, which takes all that remains. "/a::b:/c" gives /a and
        // /c.
        const std::filesystem::path directory(rest.substr(0, colon));
        if (directory.is_absolute()) directories.push_back(directory);
        // The last entry needs its own case: npos + 1 wraps to 0 and would repeat the same text
        // forever.
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    // Also reached when every entry was relative.
    if (directories.empty()) directories = {"/usr/local/share", "/usr/share"};
    return directories;
}

std::filesystem::path ownDataDirectory() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) return {};
    // Normalised as text alone, so the folder need not exist.
    return (program.parent_path() / ZENTARO_BIN_TO_DATA_DIR).lexically_normal();
}

}  // namespace zentaro::platform
