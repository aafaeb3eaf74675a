#pragma once

#include <map>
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

}  // namespace zentaro::testing
