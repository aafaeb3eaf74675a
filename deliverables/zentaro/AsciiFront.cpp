// SPDX-License-Identifier: GPL-3.0-or-later
// The zentaro command as the package installs it: `zentaro eval TEXT` for a text in plain ASCII is answered
// here, without loading ICU, SQLite or the C++ library, which costs more than the whole evaluation; everything
// else, and any text that needs more than ASCII, goes on in the full program with the same command line, which
// gives the same answer from the start.
#include "deliverables/zentaro/FullProgram.h"
#include "engine/NumberText.h"
#include "engine/TextEvaluation.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// Printable ASCII that the full program reads as the text itself, not as an option or standard input.
bool isPlainText(std::string_view text) {
    if (text.empty() || text[0] == '-') return false;
    for (const char c : text) {
        if (c < 0x20 || c > 0x7E) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    zentaro::cli::rememberCommandLine(argv);
    if (argc == 3 && std::string_view(argv[1]) == "eval" && isPlainText(argv[2])) {
        using namespace zentaro::engine;
        const Either<double> value = evaluate(argv[2], Evaluator::defaultEvaluator());
        // An error is told in words by the full program, which reads the text again.
        if (value) {
            const std::string line = shortestNumberText(value.value()) + '\n';
            std::fwrite(line.data(), 1, line.size(), stdout);
            return 0;
        }
    }
    zentaro::cli::continueInFullProgram();
}
