// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GroupContainer.h"

#include "platform/XdgDirectories.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace zentaro::platform {
namespace {

// Works out where the shared folder lies and creates it on request. An override from the
// environment is taken as it stands; an unset or empty variable reads as empty and leads to the
// XDG data directory instead. Opening makes the parents first, then the folder itself.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

std::filesystem::path groupContainerPath() {
    if (const std::string explicitPath = environment("ZENTARO_GROUP_DIR"); !explicitPath.empty()) return explicitPath;
    return xdgDataHome() / "zentaro" / "group.Zentaro";
}

std::filesystem::path openGroupContainer() {
    const std::filesystem::path path = groupContainerPath();
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // EEXIST may also mean a plain file of that name, which the directory check below refuses.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        throw GroupContainerError("cannot create the shared folder " + path.string() + ": " + std::strerror(errno));
    }
    if (!std::filesystem::is_directory(path, error)) {
        throw GroupContainerError("the shared folder " + path.string() + " is not a directory");
    }
    return path;
}

}  // namespace zentaro::platform
