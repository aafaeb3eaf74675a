// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/HostAutostart.h"

#include "core/InterfaceText.h"
#include "platform/qt/TranslatedAutostart.h"

namespace zentaro::widgetui {

// Ties the widget host's login entry to the placements: one function describes the entry, the
// other switches it on or off by whether the list is empty.
platform::AutostartEntry hostAutostartEntry() {
    return platform::AutostartEntry::forUser(platform::withTranslations(
        {"vobrel-widgets", ZENTARO_INTERFACE_TEXT("AutostartEntry", "Zentaro Widgets"),
         ZENTARO_INTERFACE_TEXT("AutostartEntry", "Shows your Zentaro widgets on the desktop"),
         platform::programBesideThisOne("vobrel-widgets"), ""},
        "AutostartEntry"));
}

void autostartFollows(platform::AutostartEntry& entry, const Placements& placements, std::ostream& err) {
    const auto placed = placements.list();
    // No list is not an empty list: treating it as one would switch autostart off while widgets
    // may still be placed.
    if (!placed) return;
    if (!entry.follow(!placed->empty())) err << "cannot change " << entry.file().string() << "\n";
}

}  // namespace zentaro::widgetui
