#include "app/PanelAtLogin.h"

#include "platform/AutostartEntry.h"
#include "platform/qt/LogCategories.h"
#include "widgetui/TodayAutostart.h"

#include <QProcess>

namespace zentaro::app {
namespace {

// $ZENTARO_TODAY_PROGRAM, when set, names the panel program to start (empty: none).
void startTodayPanel() {
    QString program = QString::fromStdString(platform::programBesideThisOne("vobrel-today").string());
    if (qEnvironmentVariableIsSet("ZENTARO_TODAY_PROGRAM")) program = qEnvironmentVariable("ZENTARO_TODAY_PROGRAM");
    if (program.isEmpty()) return;
    // A panel already running takes the start over and shows itself.
    if (!QProcess::startDetached(program, {QStringLiteral("--background")}))
        qCWarning(logging::today, "the Today panel %s could not be started", qUtf8Printable(program));
}

}  // namespace

bool PanelAtLogin::startsAtLogin() const {
    return widgetui::todayAutostartEntry().status().enabled;
}

bool PanelAtLogin::choose(bool enabled) {
    platform::AutostartEntry entry = widgetui::todayAutostartEntry();
    const bool written = entry.choose(enabled);
    if (!written) qCWarning(logging::today, "cannot write %s", entry.file().c_str());
    if (written && enabled) startTodayPanel();
    emit startsAtLoginChanged();
    return written;
}

}  // namespace zentaro::app
