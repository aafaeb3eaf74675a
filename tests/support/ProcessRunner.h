// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zentaro::testing {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program with arguments and extra environment variables, waits for it and collects its output.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment = {});

// A program running beside the test: asked whether it still runs, waited for or killed. Its standard output
// and error go to `output` (nowhere when empty). Killed and reaped at the latest when this object goes.
class StartedProcess {
public:
    StartedProcess(const std::string& program, const std::vector<std::string>& arguments,
                   const std::map<std::string, std::string>& environment, const std::filesystem::path& output = {});
    ~StartedProcess();
    StartedProcess(const StartedProcess&) = delete;
    StartedProcess& operator=(const StartedProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    // Its exit code, or 128 + the signal that ended it.
    int wait();
    int kill(int signal);

private:
    pid_t pid_ = 0;
    std::optional<int> exitCode_;
};

}  // namespace zentaro::testing
