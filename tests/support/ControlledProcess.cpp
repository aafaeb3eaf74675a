// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ControlledProcess.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>

namespace zentaro::testing {

// Drives a child program through its standard input and output, one command line against one
// answer line. The constructor starts it with the caller's variables over the inherited ones; ask
// writes a line and readLine waits for the reply, so each command's answer must be read before the
// next is sent. The destructor goes through stop, which closing the input sets off.
ControlledProcess::ControlledProcess(const std::map<std::string, std::string>& environment, const std::string& program,
                                     const QStringList& arguments) {
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : environment)
        variables.insert(QString::fromStdString(name), QString::fromStdString(value));
    process_.setProcessEnvironment(variables);
    // Standard error goes to the test's own, so its messages can't be mistaken for answers.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QString::fromStdString(program), arguments + QStringList{QStringLiteral("--test-control")});
    started_ = process_.waitForStarted(10000);
}

ControlledProcess::~ControlledProcess() { stop(); }

std::string ControlledProcess::ask(const std::string& command) {
    process_.write((command + "\n").c_str());
    return readLine();
}

std::string ControlledProcess::readLine() {
    // Waits in slices of 100 ms until a whole line is buffered.
    const QDeadlineTimer deadline(20000);
    while (!process_.canReadLine() && !deadline.hasExpired()) process_.waitForReadyRead(100);
    return process_.readLine().trimmed().toStdString();
}

std::string ControlledProcess::askUntil(const std::string& command, const std::string& expected) {
    // The program waits on its own events for the answer (its test control's "until").
    return ask("until " + command + " => " + expected);
}

int ControlledProcess::stop() {
    // Makes a second stop, such as the destructor's, harmless.
    if (process_.state() == QProcess::NotRunning) return process_.exitCode();
    process_.closeWriteChannel();
    if (!process_.waitForFinished(10000)) process_.kill();
    return process_.exitCode();
}

bool ControlledProcess::endsWithin(int milliseconds) {
    // The state is checked first because waitForFinished returns false for a process that has
    // already ended.
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(milliseconds);
}

}  // namespace zentaro::testing
