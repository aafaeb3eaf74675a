// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ProgramDefect.h"

#include <cstdio>
#include <cstdlib>

namespace zentaro::engine {

// Prints the message to stderr by its explicit length, so it needs no terminating null, then
// aborts.
void programDefect(std::string_view message) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace zentaro::engine
