// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zentaro::keypad {

// The one state every program shows when the stores of its shared folder cannot be opened: the reason on
// standard error and in a window of its own until the user closes it. With `testControl`, standard input
// drives it as the programs' test controls do ("window" answers the title and the reason, a tab between).
// Needs the application object; returns the program's exit status.
int showStoreUnavailable(const QString& program, const QString& reason, bool testControl);

}  // namespace zentaro::keypad
