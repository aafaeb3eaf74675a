#include "platform/ClickSound.h"

#include <cstdlib>
#include <system_error>

namespace zentaro::platform {

std::filesystem::path clickSoundPath() {
    if (const char* chosen = std::getenv("ZENTARO_CLICK_SOUND"); chosen != nullptr && *chosen != '\0') return chosen;
    const std::filesystem::path installed = ZENTARO_CLICK_SOUND_INSTALLED;
    std::error_code error;
    if (std::filesystem::is_regular_file(installed, error)) return installed;
    return ZENTARO_CLICK_SOUND_SOURCE;
}

}  // namespace zentaro::platform
