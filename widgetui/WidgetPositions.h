// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetui/Placeable.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::widgetui {

// Where a placed widget sits: the screen, by name, and its top left corner in logical pixels from that
// screen's top left, so that it comes back to the same place on the same screen.
struct ScreenPosition {
    std::string screen;
    int x = 0;
    int y = 0;

    friend bool operator==(const ScreenPosition&, const ScreenPosition&) = default;
};

// One key per placement: its kind and how many of its kind were placed before it, counted from 1
// ("large 1", "large 2", "controls 1"). Removing takes the latest of a kind, so the others keep their keys.
std::vector<std::string> placementKeys(const std::vector<Placeable>& placed);

// Whether windows on the Qt platform `platformName` can be placed by the program and report where they are.
// A native Wayland window is placed by the compositor and always reads 0,0, so a run there must neither
// store nor trust a position.
bool windowPositionsKnownOn(std::string_view platformName);

// The positions of the placements, in the shared folder beside the controls file: one line each, key,
// screen, x and y separated by tabs. Replaced whole under a lock, so the host moving a widget and a
// command removing one never lose each other's change.
class WidgetPositions {
public:
    explicit WidgetPositions(std::filesystem::path file);
    static std::filesystem::path fileIn(const std::filesystem::path& groupContainer);

    // Every stored position; lines that do not read back are skipped, a missing file is none.
    std::map<std::string, ScreenPosition> read() const;
    std::optional<ScreenPosition> positionOf(const std::string& key) const;
    // False when it could not be stored.
    bool store(const std::string& key, const ScreenPosition& position);
    bool forget(const std::string& key);

private:
    template <typename Change>
    bool update(Change change);

    std::filesystem::path file_;
};

}  // namespace zentaro::widgetui
