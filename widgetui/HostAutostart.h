// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/AutostartEntry.h"
#include "widgetui/Placements.h"

#include <ostream>

namespace zentaro::widgetui {

// The widget host's autostart entry, starting the host that lies beside this program.
platform::AutostartEntry hostAutostartEntry();

// Starting the host at login follows the placements (on while anything is placed), unless the user chose;
// said on `err` when the entry cannot be changed. Whoever places or removes calls it: the host and the app.
void autostartFollows(platform::AutostartEntry& entry, const Placements& placements, std::ostream& err);

}  // namespace zentaro::widgetui
