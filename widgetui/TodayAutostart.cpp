#include "widgetui/TodayAutostart.h"

namespace zentaro::widgetui {

platform::AutostartEntry todayAutostartEntry() {
    return platform::AutostartEntry::forUser({"vobrel-today", "Zentaro Today", "Calculate from the notification area",
                                              platform::programBesideThisOne("vobrel-today"), "--background"});
}

}  // namespace zentaro::widgetui
