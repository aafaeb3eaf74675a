// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/LogCategories.h"

namespace zentaro::logging {

// Defines one category per area; logging rules match the quoted string, so changing it breaks
// existing QT_LOGGING_RULES settings.
Q_LOGGING_CATEGORY(store, "zentaro.store")
Q_LOGGING_CATEGORY(widgets, "zentaro.widgets")
Q_LOGGING_CATEGORY(today, "zentaro.today")
Q_LOGGING_CATEGORY(app, "zentaro.app")
Q_LOGGING_CATEGORY(platform, "zentaro.platform")

}  // namespace zentaro::logging
