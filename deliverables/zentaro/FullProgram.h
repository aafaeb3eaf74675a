// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ASCII front program hands every command line it does not answer itself to the full zentaro program:
// $ZENTARO_FULL_PROGRAM when set, else the one installed beside it.
namespace zentaro::cli {

// Keeps the command line to hand on; call first thing in main.
void rememberCommandLine(char** argv);

// Runs the full program in this process's place with the same command line. Returns only when it cannot,
// after saying why.
[[noreturn]] void continueInFullProgram();

}  // namespace zentaro::cli
