// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zentaro::testing {

// True inside a child started by rerunCurrentTestInChild.
bool inChildTestRun();

struct ChildTestRun {
    int exitCode = -1;
    std::string output;  // everything the child printed
    bool passed() const;
};

// Runs the current test again in a fresh process of this test program, with `environment` added to ours and
// behind `wrapper` (a program and its arguments that starts the command after it, such as dbus-run-session).
// The child's output goes to a file in `folder`, so helpers the child leaves behind cannot hold us up.
ChildTestRun rerunCurrentTestInChild(const std::filesystem::path& folder,
                                     const std::map<std::string, std::string>& environment,
                                     const std::vector<std::string>& wrapper = {});

}  // namespace zentaro::testing
