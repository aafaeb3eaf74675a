// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/AutostartEntry.h"

namespace zentaro::widgetui {

// The Today panel's autostart entry, starting the panel that lies beside this program behind its icon.
platform::AutostartEntry todayAutostartEntry();

}  // namespace zentaro::widgetui
