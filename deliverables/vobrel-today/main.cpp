// SPDX-License-Identifier: GPL-3.0-or-later
// vobrel-today: the Today panel. A window of its own with the Today calculator, compact or expanded, that
// asks every widget to redraw whenever it is hidden.
#include "deliverables/vobrel-today/TodayRun.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Zentaro_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Zentaro_KeypadPlugin)

int main(int argc, char* argv[]) { return zentaro::todayhost::runToday(argc, argv); }
