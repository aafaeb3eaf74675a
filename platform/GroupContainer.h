// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace zentaro::platform {

// The folder that every Zentaro program shares: $ZENTARO_GROUP_DIR when set, else
// $XDG_DATA_HOME/zentaro/group.Zentaro (~/.local/share/... without XDG_DATA_HOME).
std::filesystem::path groupContainerPath();

// The same folder, created with mode 0700 when missing. Throws GroupContainerError when it cannot be made.
std::filesystem::path openGroupContainer();

class GroupContainerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zentaro::platform
