// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QStringList>

#include <map>
#include <string>

namespace zentaro::testing {

// A program started with "--test-control", driven through its standard input one command a line, each
// answered with one line; it quits when that input is closed (at the latest when this object goes).
class ControlledProcess {
public:
    // The environment's variables are added to this process's own.
    ControlledProcess(const std::map<std::string, std::string>& environment, const std::string& program,
                      const QStringList& arguments);
    ~ControlledProcess();
    ControlledProcess(const ControlledProcess&) = delete;
    ControlledProcess& operator=(const ControlledProcess&) = delete;

    bool started() const { return started_; }
    // Sends one command and gives its answer ("" when none came within 20 seconds).
    std::string ask(const std::string& command);
    std::string readLine();
    // The answer once it is `expected` (a change that travels through the file system), or the last one after
    // 10 seconds: the program asks itself again as its events arrive.
    std::string askUntil(const std::string& command, const std::string& expected);
    // Closes the program's input and waits for it to end; its exit code.
    int stop();
    // Whether the program ends by itself, its input still open, within `milliseconds`.
    bool endsWithin(int milliseconds);

private:
    QProcess process_;
    bool started_ = false;
};

}  // namespace zentaro::testing
