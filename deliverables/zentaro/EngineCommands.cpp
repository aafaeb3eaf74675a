// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/zentaro/EngineCommands.h"

#include "deliverables/zentaro/CommandLine.h"
#include "deliverables/zentaro/StoredTextOutput.h"
#include "engine/ExpressionParser.h"
#include "engine/ExpressionText.h"
#include "engine/NumberText.h"
#include "engine/TextEvaluation.h"

#include <string>

namespace zentaro::cli {
namespace {

// "error: unknown function “x” at 3" or "error: unknownFunction(x) 2..3", after "line N: " when the text is one
// line of several.
void reportEngineError(const engine::MathParserError& error, std::string_view text, const EngineOutput& output,
                       std::string_view linePrefix = {}) {
    output.err << "error: " << linePrefix;
    // Returns before the caret lines, so an error in this format is one line even on a terminal.
    if (output.errorFormat == ErrorFormat::code) {
        output.err << escapedForOutput(error.description()) << '\n';
        return;
    }
    output.err << errorInWords(error, text) << '\n';
    // caretLines gives an empty text when the place cannot be shown, and then the message stands
    // alone.
    if (output.marksPlace) output.err << caretLines(text, error.range());
}

// An empty line counts as blank too, as nothing is found in it.
bool isBlank(std::string_view line) { return line.find_first_not_of(" \t\r\f\v") == std::string_view::npos; }

}  // namespace

int printTree(std::string_view text, bool asCalls, const EngineOutput& output) {
    const engine::Either<engine::ExpressionPtr> expression = engine::parseExpression(text);
    if (!expression) {
        reportEngineError(expression.error(), text, output);
        return exitEngineError;
    }
    // Refers into the tree that expression owns, so it is valid only while expression lives.
    const engine::Expression& tree = *expression.value();
    output.out << (asCalls ? engine::callText(tree) : engine::readableText(tree, *engine::OperatorSet::defaultSet()))
               << '\n';
    return exitSuccess;
}

int printValue(std::string_view text, const EngineOutput& output) {
    const engine::Either<double> value = engine::evaluate(text, engine::Evaluator::defaultEvaluator());
    if (!value) {
        reportEngineError(value.error(), text, output);
        return exitEngineError;
    }
    output.out << engine::shortestNumberText(value.value()) << '\n';
    return exitSuccess;
}

int printValuesOfLines(std::istream& in, const EngineOutput& output) {
    // Made once and used for all lines.
    const engine::Evaluator evaluator = engine::Evaluator::defaultEvaluator();
    int status = exitSuccess;
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        // A file written on another system ends its lines with CR LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (isBlank(line)) continue;
        const engine::Either<double> value = engine::evaluate(line, evaluator);
        if (value) {
            output.out << engine::shortestNumberText(value.value()) << '\n';
        } else {
            reportEngineError(value.error(), line, output, "line " + std::to_string(number) + ": ");
            // A failed line does not end the run, and later good lines do not reset the status.
            status = exitEngineError;
        }
        // Whoever reads the other end of a pipe line by line gets each value at once.
        output.out.flush();
    }
    return status;
}

}  // namespace zentaro::cli
