// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zentaro::widgethost {

// The whole program behind main(): reads the command line and runs the command or the host.
int runHost(int argc, char* argv[]);

}  // namespace zentaro::widgethost
