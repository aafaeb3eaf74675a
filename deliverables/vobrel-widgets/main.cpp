// SPDX-License-Identifier: GPL-3.0-or-later
// vobrel-widgets: the widget host. Places and removes the calculator widgets and the controls panel, and
// shows each placed one in a frameless window of its own.
#include "deliverables/vobrel-widgets/HostRun.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Zentaro_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Zentaro_KeypadPlugin)

int main(int argc, char* argv[]) { return zentaro::widgethost::runHost(argc, argv); }
