#pragma once

#include <filesystem>

namespace zentaro::platform {

// The key click shipped with Zentaro: $ZENTARO_CLICK_SOUND when set, else the installed copy when present,
// else the one in the source tree the program was built from.
std::filesystem::path clickSoundPath();

}  // namespace zentaro::platform
