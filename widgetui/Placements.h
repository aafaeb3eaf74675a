#pragma once

#include "platform/WidgetCenter.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::widgetui {

// What a user can place with the widget host.
enum class Placeable { small, large, controls };

std::optional<Placeable> placeableNamed(std::string_view name);  // "small", "large", "controls"
const char* placeableName(Placeable placeable);

// Why this device does not offer it (a tablet offers only the large widget; systems before 18 have no
// controls), or nothing when it does.
std::optional<std::string> unavailableReason(Placeable placeable, bool isTablet, int systemMajorVersion,
                                             const std::string& decimalSeparator);

// The placed widgets and the controls panel. Widgets go to the widget centre's list, which is also what
// the app's widget query reads; the controls panel is no widget, so it is kept in a file of the host's own
// (present = placed). A widget may be placed several times; the panel once.
class Placements {
public:
    Placements(platform::WidgetCenter& center, std::filesystem::path controlsFile);

    // The host's file beside the shared folder's widget centre.
    static std::filesystem::path controlsFileIn(const std::filesystem::path& groupContainer);

    // In the order they were placed, the panel last; nothing when the widget list cannot be read.
    std::optional<std::vector<Placeable>> list() const;
    bool controlsPlaced() const;

    // False when the change could not be stored.
    bool place(Placeable placeable);
    enum class Removal { removed, notPlaced, failed };
    // Removes the latest placed of this kind.
    Removal remove(Placeable placeable);

    const std::filesystem::path& controlsFile() const { return controlsFile_; }

private:
    platform::WidgetCenter& center_;
    std::filesystem::path controlsFile_;
};

}  // namespace zentaro::widgetui
