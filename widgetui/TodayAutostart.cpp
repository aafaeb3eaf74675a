// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/TodayAutostart.h"

#include "core/InterfaceText.h"
#include "platform/qt/TranslatedAutostart.h"

namespace zentaro::widgetui {

// Describes a per-user autostart entry that runs the program found beside the current one with
// "--background"; the "AutostartEntry" context is given with each text and again to
// withTranslations, so all three must stay the same.
platform::AutostartEntry todayAutostartEntry() {
    return platform::AutostartEntry::forUser(platform::withTranslations(
        {"vobrel-today", ZENTARO_INTERFACE_TEXT("AutostartEntry", "Zentaro Today"),
         ZENTARO_INTERFACE_TEXT("AutostartEntry", "Calculate from the notification area"),
         platform::programBesideThisOne("vobrel-today"), "--background"},
        "AutostartEntry"));
}

}  // namespace zentaro::widgetui
