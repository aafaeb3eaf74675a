// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zentaro::bench {

// One key press end to end against a bare SQLite write transaction, and calculations of long pasted texts.
void registerKeyPress();
// The summary line of a press made while another process computes a long expression.
void printPressWhileComputing();

}  // namespace zentaro::bench
