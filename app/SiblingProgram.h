// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace zentaro::app {

// Starts another of Zentaro's programs, detached: the one installed beside this program, or the one
// $overrideVariable names when it is set (empty: none, as tests ask). Returns the program it tried to start,
// empty when none was to start, and whether it started.
struct SiblingStart {
    QString program;
    bool started = false;
};
SiblingStart startSiblingProgram(const char* name, const char* overrideVariable, const QStringList& arguments);

}  // namespace zentaro::app
