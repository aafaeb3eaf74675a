#include "deliverables/zentaro/EngineCommands.h"

#include "deliverables/zentaro/CommandLine.h"
#include "engine/ExpressionParser.h"

namespace zentaro::cli {
namespace {

int reportEngineError(const engine::MathParserError& error, std::ostream& err) {
    err << "error: " << error.description() << '\n';
    return exitEngineError;
}

}  // namespace

int printTree(std::string_view text, std::ostream& out, std::ostream& err) {
    const engine::Either<engine::ExpressionPtr> expression = engine::parseExpression(text);
    if (!expression) return reportEngineError(expression.error(), err);
    out << expression.value()->description() << '\n';
    return exitSuccess;
}

}  // namespace zentaro::cli
