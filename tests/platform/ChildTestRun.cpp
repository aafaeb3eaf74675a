// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform/ChildTestRun.h"

#include "tests/support/ProcessRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace zentaro::testing {
namespace {

// Runs the current test again in a child process of the same test program, with other environment
// variables, and returns its exit code and output. The marker tells the two runs apart: a test
// asks `inChildTestRun` first, or the child would start a child of its own.
constexpr const char* childMarker = "ZENTARO_CHILD_TEST_RUN";

}  // namespace

bool inChildTestRun() { return std::getenv(childMarker) != nullptr; }

// The exit code can be 0 with the test skipped or not found, so the summary has to report one
// passed test.
bool ChildTestRun::passed() const { return exitCode == 0 && output.find("[  PASSED  ] 1 test.") != std::string::npos; }

ChildTestRun rerunCurrentTestInChild(const std::filesystem::path& folder,
                                     const std::map<std::string, std::string>& environment,
                                     const std::vector<std::string>& wrapper) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path log = folder / "child-output.txt";

    // "sh" becomes $0 and the log path $1. After the shift only the command is left, and exec
    // makes its exit code the shell's.
    std::vector<std::string> arguments{"-c", "log=$1; shift; exec \"$@\" >\"$log\" 2>&1", "sh", log.string()};
    arguments.insert(arguments.end(), wrapper.begin(), wrapper.end());
    // Resolved here because inside the shell this link would name the shell.
    arguments.push_back(std::filesystem::read_symlink("/proc/self/exe").string());
    arguments.push_back(std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name());

    std::map<std::string, std::string> childEnvironment = environment;
    childEnvironment[childMarker] = "1";
    ChildTestRun run;
    run.exitCode = runProcess("/bin/sh", arguments, childEnvironment).exitCode;
    std::ifstream in(log);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

}  // namespace zentaro::testing
