// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ExpressionParser.h"
#include "engine/ExpressionRewriter.h"
#include "engine/RewriteRule.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace zentaro::engine {
namespace {

// Turns a table of rule texts into the rules of the default rewriter. The rewriter is built from
// the rule list, the list from the table's rows, and each row is parsed under a separate
// configuration whose operators include "**" and comparisons. All three results are local statics:
// the first call builds them in a chain, concurrent first callers wait, and later calls return the
// same objects.
struct RuleText {
    std::string_view predicate;
    std::optional<std::string_view> condition;
    std::string_view replacement;
};

// The rows that cancel a divisor carry a condition because they do not hold when it is zero. The
// two nthroot rows over pow share a predicate and differ by parity: for -2, the square root of 4
// is 2, which is abs(-2), while the cube root of -8 is -2 itself.
const std::array<RuleText, 29> defaultRuleTexts{{
    {"0 + __exp1", std::nullopt, "__exp1"},
    {"__exp1 + 0", std::nullopt, "__exp1"},
    {"__exp1 + __exp1", std::nullopt, "2 * __exp1"},
    {"__exp1 - __exp1", std::nullopt, "0"},
    {"1 * __exp1", std::nullopt, "__exp1"},
    {"__exp1 * 1", std::nullopt, "__exp1"},
    {"__exp1 / 1", std::nullopt, "__exp1"},
    {"__exp1 * __exp1", std::nullopt, "__exp1 ** 2"},
    {"__num1 * __var1", std::nullopt, "__var1 * __num1"},
    {"0 * __exp1", std::nullopt, "0"},
    {"__exp1 * 0", std::nullopt, "0"},
    {"--__exp1", std::nullopt, "__exp1"},
    {"abs(-__exp1)", std::nullopt, "abs(__exp1)"},
    {"exp(__exp1) * exp(__exp2)", std::nullopt, "exp(__exp1 + __exp2)"},
    {"(__exp1 ** __exp3) * (__exp2 ** __exp3)", std::nullopt, "(__exp1 * __exp2) ** __exp3"},
    {"__exp1 ** 0", std::nullopt, "1"},
    {"__exp1 ** 1", std::nullopt, "__exp1"},
    {"sqrt(__exp1 ** 2)", std::nullopt, "abs(__exp1)"},
    {"dtor(rtod(__exp1))", std::nullopt, "__exp1"},
    {"rtod(dtor(__exp1))", std::nullopt, "__exp1"},
    {"__exp1 / __exp1", "__exp1 != 0", "1"},
    {"(__exp1 * __exp2) / __exp2", "__exp2 != 0", "__exp1"},
    {"(__exp2 * __exp1) / __exp2", "__exp2 != 0", "__exp1"},
    {"__exp2 / (__exp2 * __exp1)", "__exp2 != 0", "1/__exp1"},
    {"__exp2 / (__exp1 * __exp2)", "__exp2 != 0", "1/__exp1"},
    {"nthroot(__exp1, 1)", std::nullopt, "__exp1"},
    {"nthroot(pow(__exp1, __exp2), __exp2)", "__exp2 % 2 == 0", "abs(__exp1)"},
    {"nthroot(pow(__exp1, __exp2), __exp2)", "__exp2 % 2 == 1", "__exp1"},
    {"abs(__exp1)", "__exp1 >= 0", "__exp1"},
}};

// Left associativity makes a chain such as a == b == c group as (a == b) == c.
std::shared_ptr<Operator> comparison(std::string function, std::string token) {
    return std::make_shared<Operator>(std::move(function), Operator::Arity::binary, Operator::Associativity::left,
                                      std::vector<std::string>{std::move(token)});
}

}  // namespace

// Parses predicate, condition and replacement in that order and returns the first error, so a rule
// exists only when all of its texts parse.
Either<RewriteRule> RewriteRule::fromTexts(std::string_view predicate, std::optional<std::string_view> condition,
                                           std::string_view templateText, const Configuration& configuration) {
    Either<ExpressionPtr> pattern = parseExpression(predicate, configuration);
    if (!pattern) return pattern.error();
    // Stays null for a rule without a condition.
    ExpressionPtr conditionTree;
    if (condition) {
        Either<ExpressionPtr> parsed = parseExpression(*condition, configuration);
        if (!parsed) return parsed.error();
        conditionTree = std::move(parsed).value();
    }
    Either<ExpressionPtr> replacement = parseExpression(templateText, configuration);
    if (!replacement) return replacement.error();
    return RewriteRule(std::move(pattern).value(), std::move(conditionTree), std::move(replacement).value());
}

const Configuration& RewriteRule::ruleConfiguration() {
    static const Configuration configuration = [] {
        // A new set, so the tokens added below do not reach the default set that other
        // configurations share.
        auto operators = std::make_shared<OperatorSet>(true);
        operators->addTokens({"**"}, Operator(BuiltInOperator::power));
        // Comparisons bind more loosely than arithmetic, "&&" more loosely than them and "||" most loosely.
        // A prefix "!" for l_not is left out: the factorial owns that token.
        operators->addOperator(comparison("l_eq", "=="), OperatorSet::Relation::lessThan,
                               Operator(BuiltInOperator::add));
        // Carries no tokens: it serves only to name the level the following operators are placed
        // against. l_eq is already in the set by now, just as l_and is before l_or refers to it.
        const Operator equality("l_eq", Operator::Arity::binary, Operator::Associativity::left, {});
        for (const auto& [function, token] :
             {std::pair{"l_neq", "!="}, std::pair{"l_gtoe", ">="}, std::pair{"l_ltoe", "<="}, std::pair{"l_gt", ">"},
              std::pair{"l_lt", "<"}}) {
            operators->addOperator(comparison(function, token), OperatorSet::Relation::equalTo, equality);
        }
        // With these levels a + 1 == 2 && b > 0 || c reads as (((a + 1) == 2) && (b > 0)) || c.
        operators->addOperator(comparison("l_and", "&&"), OperatorSet::Relation::lessThan, equality);
        operators->addOperator(comparison("l_or", "||"), OperatorSet::Relation::lessThan,
                               Operator("l_and", Operator::Arity::binary, Operator::Associativity::left, {}));
        operators->operatorTokenSet();  // built here so that concurrent first readers only share it
        // A copy, so replacing its operator set leaves the process-wide configuration alone; the
        // other settings, implicit multiplication among them, carry over.
        Configuration rules = Configuration::defaultConfiguration();
        rules.operatorSet = std::move(operators);
        return rules;
    }();
    return configuration;
}

// Nothing reached while parsing a rule may call this function, as re-entering the initialisation
// of a local static is undefined behaviour.
const std::vector<RewriteRule>& RewriteRule::defaultRules() {
    static const std::vector<RewriteRule> rules = [] {
        std::vector<RewriteRule> all;
        for (const RuleText& text : defaultRuleTexts) {
            // Every text parses with the rule configuration; one that did not would be left out, not fatal.
            Either<RewriteRule> rule = fromTexts(text.predicate, text.condition, text.replacement, ruleConfiguration());
            if (rule) all.push_back(std::move(rule).value());
        }
        return all;
    }();
    return rules;
}

const ExpressionRewriter& ExpressionRewriter::defaultRewriter() {
    static const ExpressionRewriter rewriter(RewriteRule::defaultRules(), 256);
    return rewriter;
}

}  // namespace zentaro::engine
