// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/zentaro/CommandLine.h"

#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Reading standard input line by line gains nothing from C stdio's synchronisation.
    std::ios::sync_with_stdio(false);
    return zentaro::cli::runCommandLine(arguments, {std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) == 1});
}
