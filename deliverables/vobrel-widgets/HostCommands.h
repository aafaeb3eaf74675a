#pragma once

#include "intents/CalculatorTimeline.h"
#include "platform/WidgetCenter.h"
#include "widgetui/Placements.h"

#include <ostream>
#include <string>

namespace zentaro::widgethost {

// What placing needs to know about this device.
struct DeviceFacts {
    bool isTablet = false;
    int systemMajorVersion = 18;
    std::string decimalSeparator = ".";
};

// The commands that change or show the placements without any window. Each returns the exit status:
// 0 done, 1 refused or not stored, with the reason on `err`.

// Renders the preview through the provider's snapshot (which records that a widget was loaded), then
// stores the placement. A device that does not offer it refuses.
int placeWidget(widgetui::Placements& placements, widgetui::Placeable placeable, const DeviceFacts& device,
                const intents::Provider& provider, std::ostream& out, std::ostream& err);
int removeWidget(widgetui::Placements& placements, widgetui::Placeable placeable, std::ostream& out, std::ostream& err);
// One placement a line, in placement order: "small", "large", "controls".
int listWidgets(const widgetui::Placements& placements, std::ostream& out, std::ostream& err);
int requestReload(platform::WidgetCenter& center, std::ostream& err);

}  // namespace zentaro::widgethost
