// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/TodayAutostart.h"

namespace zentaro::widgetui {

platform::AutostartEntry todayAutostartEntry() {
    return platform::AutostartEntry::forUser({"vobrel-today", "Zentaro Today", "Calculate from the notification area",
                                              platform::programBesideThisOne("vobrel-today"), "--background"});
}

}  // namespace zentaro::widgetui
