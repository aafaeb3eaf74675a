// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/HostAutostart.h"

namespace zentaro::widgetui {

platform::AutostartEntry hostAutostartEntry() {
    return platform::AutostartEntry::forUser({"vobrel-widgets", "Zentaro Widgets",
                                              "Shows your Zentaro widgets on the desktop",
                                              platform::programBesideThisOne("vobrel-widgets"), ""});
}

void autostartFollows(platform::AutostartEntry& entry, const Placements& placements, std::ostream& err) {
    const auto placed = placements.list();
    if (!placed) return;
    if (!entry.follow(!placed->empty())) err << "cannot change " << entry.file().string() << "\n";
}

}  // namespace zentaro::widgetui
