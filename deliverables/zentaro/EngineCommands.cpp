#include "deliverables/zentaro/EngineCommands.h"

#include "deliverables/zentaro/CommandLine.h"
#include "engine/ExpressionParser.h"
#include "engine/ExpressionText.h"
#include "engine/NumberText.h"
#include "engine/TextEvaluation.h"

namespace zentaro::cli {
namespace {

int reportEngineError(const engine::MathParserError& error, std::ostream& err) {
    err << "error: " << error.description() << '\n';
    return exitEngineError;
}

}  // namespace

int printTree(std::string_view text, bool asCalls, std::ostream& out, std::ostream& err) {
    const engine::Either<engine::ExpressionPtr> expression = engine::parseExpression(text);
    if (!expression) return reportEngineError(expression.error(), err);
    const engine::Expression& tree = *expression.value();
    out << (asCalls ? engine::callText(tree) : engine::readableText(tree, *engine::OperatorSet::defaultSet())) << '\n';
    return exitSuccess;
}

}  // namespace zentaro::cli

namespace zentaro::cli {

int printValue(std::string_view text, std::ostream& out, std::ostream& err) {
    const engine::Either<double> value = engine::evaluate(text, engine::Evaluator::defaultEvaluator());
    if (!value) {
        err << "error: " << value.error().description() << '\n';
        return exitEngineError;
    }
    out << engine::shortestNumberText(value.value()) << '\n';
    return exitSuccess;
}

}  // namespace zentaro::cli
