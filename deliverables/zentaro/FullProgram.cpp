// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/zentaro/FullProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace zentaro::cli {
namespace {

// Only the pointer is kept, so the array must live until execv; the one given to main does.
char** rememberedArguments = nullptr;

std::filesystem::path fullProgram() {
    // A variable that is set but empty counts as unset.
    if (const char* chosen = std::getenv("ZENTARO_FULL_PROGRAM"); chosen && *chosen) return chosen;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, the path is taken from the current directory.
    return (error ? std::filesystem::path(".") : self.parent_path()) / ZENTARO_FULL_FROM_FRONT;
}

}  // namespace

void rememberCommandLine(char** argv) { rememberedArguments = argv; }

void continueInFullProgram() {
    const std::filesystem::path program = fullProgram();
    std::error_code error;
    // Handing the command line back to this very program would never end.
    if (std::filesystem::equivalent(program, "/proc/self/exe", error)) {
        std::fprintf(stderr, "zentaro: %s is this front program, not the full one\n", program.c_str());
        std::_Exit(70);
    }
    // execv discards whatever stdout still holds in its buffer.
    std::fflush(stdout);
    execv(program.c_str(), rememberedArguments);
    // Reached only when execv has failed.
    std::fprintf(stderr, "zentaro: cannot start %s: %s\n", program.c_str(), std::strerror(errno));
    std::_Exit(70);
}

}  // namespace zentaro::cli
