// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PanelAtLogin.h"

#include "app/SiblingProgram.h"
#include "platform/AutostartEntry.h"
#include "platform/qt/LogCategories.h"
#include "widgetui/TodayAutostart.h"

namespace zentaro::app {
namespace {

// $ZENTARO_TODAY_PROGRAM, when set, names the panel program to start (empty: none).
void startTodayPanel() {
    // A panel already running takes the start over and shows itself.
    const SiblingStart panel = startSiblingProgram("vobrel-today", "ZENTARO_TODAY_PROGRAM", {"--background"});
    if (!panel.program.isEmpty() && !panel.started)
        qCWarning(logging::today, "the Today panel %s could not be started", qUtf8Printable(panel.program));
}

}  // namespace

bool PanelAtLogin::startsAtLogin() const { return widgetui::todayAutostartEntry().status().enabled; }

bool PanelAtLogin::choose(bool enabled) {
    platform::AutostartEntry entry = widgetui::todayAutostartEntry();
    const bool written = entry.choose(enabled);
    if (!written) qCWarning(logging::today, "cannot write %s", entry.file().c_str());
    if (written && enabled) startTodayPanel();
    emit startsAtLoginChanged();
    return written;
}

}  // namespace zentaro::app
