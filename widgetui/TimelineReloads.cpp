#include "widgetui/TimelineReloads.h"

namespace zentaro::widgetui {

TimelineReloads& TimelineReloads::instance() {
    static TimelineReloads* const reloads = new TimelineReloads;  // lives as long as the process
    return *reloads;
}

}  // namespace zentaro::widgetui
