// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SiblingProgram.h"

#include "platform/AutostartEntry.h"

#include <QProcess>

namespace zentaro::app {

// Settles which program to run, then starts it detached, so that it outlives this one. A variable
// that is set but empty clears the program, and started stays false.
SiblingStart startSiblingProgram(const char* name, const char* overrideVariable, const QStringList& arguments) {
    SiblingStart start{QString::fromStdString(platform::programBesideThisOne(name).string())};
    if (qEnvironmentVariableIsSet(overrideVariable)) start.program = qEnvironmentVariable(overrideVariable);
    if (!start.program.isEmpty()) start.started = QProcess::startDetached(start.program, arguments);
    return start;
}

}  // namespace zentaro::app
