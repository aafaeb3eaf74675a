// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <vector>

namespace zentaro::platform {

// The key click shipped with Zentaro: $ZENTARO_CLICK_SOUND when set, else the first
// zentaro/sounds/click.wav in the program's own data folder (the prefix it was installed into), in
// $XDG_DATA_HOME and in $XDG_DATA_DIRS. Empty when there is none; the click is then silent.
std::filesystem::path clickSoundPath();

// The first of the data folders that holds the click, or empty.
std::filesystem::path findClickSound(const std::vector<std::filesystem::path>& dataDirectories);

}  // namespace zentaro::platform
