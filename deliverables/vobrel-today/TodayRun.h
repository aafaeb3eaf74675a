// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zentaro::todayhost {

// The whole program behind main(): reads the command line and shows the Today panel.
int runToday(int argc, char* argv[]);

}  // namespace zentaro::todayhost
