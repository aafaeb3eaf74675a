// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// The windowed programs' diagnostics by area, so that QT_LOGGING_RULES turns each on or off
// ("zentaro.store.warning=false"). The command line writes its own messages to stderr instead, and the
// search service, which links no graphics, has its own "zentaro.search".
namespace zentaro::logging {

Q_DECLARE_LOGGING_CATEGORY(store)     // reading and writing the shared stores
Q_DECLARE_LOGGING_CATEGORY(widgets)   // the widget host and the placed widgets
Q_DECLARE_LOGGING_CATEGORY(today)     // the Today panel and its tray icon
Q_DECLARE_LOGGING_CATEGORY(app)       // the app's window
Q_DECLARE_LOGGING_CATEGORY(platform)  // what the desktop offers: sockets, links, the clipboard

}  // namespace zentaro::logging
