// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "intents/CalculatorTimeline.h"
#include "platform/AutostartEntry.h"
#include "platform/WidgetCenter.h"
#include "widgetui/Placements.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

namespace zentaro::widgethost {

using DeviceFacts = widgetui::DeviceFacts;

// The commands that change or show the placements without any window. Each returns the exit status:
// 0 done, 1 refused or not stored, with the reason on `err`.

// Places it as widgetui::placeOnDevice does and tells the preview and the outcome.
int placeWidget(widgetui::Placements& placements, widgetui::Placeable placeable, const DeviceFacts& device,
                const intents::Provider& provider, std::ostream& out, std::ostream& err);
// Removes the latest of its kind, or the number-th (from 1) when a number is given.
int removeWidget(widgetui::Placements& placements, widgetui::Placeable placeable, std::optional<std::size_t> number,
                 std::ostream& out, std::ostream& err);
// One placement a line, in placement order: "small", "large", "controls", numbered from 1 within a kind that
// is placed more than once ("large 2"), and after a tab where it sits once the host has shown it:
// "large\t24,40 on HDMI-1" (its top left corner on that screen).
int listWidgets(const widgetui::Placements& placements, std::ostream& out, std::ostream& err);
// Starting the host at login: "on" and "off" are the user's choice, which placing and removing then leave
// alone; "status" tells whether it is on and why.
int autostartCommand(platform::AutostartEntry& entry, const std::string& choice, std::ostream& out, std::ostream& err);
int requestReload(platform::WidgetCenter& center, std::ostream& err);

}  // namespace zentaro::widgethost
