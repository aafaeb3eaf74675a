// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "intents/CalculatorTimeline.h"
#include "platform/WidgetCenter.h"
#include "widgetui/Placeable.h"
#include "widgetui/WidgetPositions.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::widgetui {

// Why this device does not offer it (a tablet offers only the large widget; systems before 18 have no
// controls), or nothing when it does.
std::optional<std::string> unavailableReason(Placeable placeable, bool isTablet, int systemMajorVersion,
                                             const std::string& decimalSeparator);

// The placed widgets and the controls panel. Widgets go to the widget centre's list, which is also what
// the app's widget query reads; the controls panel is no widget, so it is kept in a file of the host's own
// (a file there = placed; a link there is refused). A widget may be placed several times, up to the most a
// host shows (platform::WidgetCenter::maximumPlacedWidgets); the panel once.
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
    // Removes the latest placed of this kind, and its stored position.
    Removal remove(Placeable placeable);
    // Removes the number-th placed of this kind (from 1, in list() order), as `list` numbers them.
    Removal removeNumbered(Placeable placeable, std::size_t number);
    // Removes the placement at `index` of list() when it is still of this kind (a widget's own menu removes
    // that one); the placements after it keep their positions.
    Removal removeAt(std::size_t index, Placeable placeable);

    // Where the placements sit on the screens, kept beside the controls file.
    WidgetPositions positions() const;

    const std::filesystem::path& controlsFile() const { return controlsFile_; }

private:
    void movePositionsAfterRemoval(const std::vector<Placeable>& before, std::size_t removedIndex);

    platform::WidgetCenter& center_;
    std::filesystem::path controlsFile_;
};

// What placing needs to know about this device.
struct DeviceFacts {
    bool isTablet = false;
    int systemMajorVersion = 18;
    std::string decimalSeparator = ".";
};

// What came of placing one: stored, refused by the device (with the reason), or not stored.
struct PlacementOutcome {
    enum class Status { placed, unavailable, notStored };
    Status status = Status::notStored;
    std::string reason;  // in English, for the command line
    // With the refusal of a widget over the most a host shows: how many are placed (none otherwise).
    std::size_t placedWidgets = 0;
    // The widget's preview, rendered before the placement was stored (none for the controls panel).
    std::optional<intents::CalculatorTimelineEntry> preview;
};

// Placing as the user does it, from the host's command line or the app's help pages alike: a device that
// does not offer it refuses; a widget first renders its preview through the provider's snapshot (which
// records that a widget was loaded); then the placement is stored, where the running host sees it.
PlacementOutcome placeOnDevice(Placements& placements, Placeable placeable, const DeviceFacts& device,
                               const intents::Provider& provider);

}  // namespace zentaro::widgetui
