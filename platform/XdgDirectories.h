// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <vector>

namespace zentaro::platform {

// The freedesktop base directories. A value that is unset, empty or relative is ignored, as the base
// directory rules ask, and the documented default is taken instead.
std::filesystem::path xdgDataHome();               // $XDG_DATA_HOME, else ~/.local/share
std::filesystem::path xdgConfigHome();             // $XDG_CONFIG_HOME, else ~/.config
std::filesystem::path xdgCacheHome();              // $XDG_CACHE_HOME, else ~/.cache
std::vector<std::filesystem::path> xdgDataDirs();  // $XDG_DATA_DIRS, else /usr/local/share and /usr/share

// The running program's own data folder: <prefix>/share beside <prefix>/bin, as the program was installed.
// Empty when the program's own path cannot be read.
std::filesystem::path ownDataDirectory();

}  // namespace zentaro::platform
