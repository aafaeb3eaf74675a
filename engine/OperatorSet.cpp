// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/OperatorSet.h"

#include "engine/EngineLog.h"
#include "engine/ProgramDefect.h"
#include "engine/UnicodeText.h"

#include <algorithm>
#include <atomic>

namespace zentaro::engine {

// Holds an ordered operator list and answers which operators own a text. The list is the source;
// the known texts, the owners of each text, the version and the cached token set are derived from
// it, and operatorsChanged must follow every change to the list or to an operator's texts.
// Construction fills in the default levels, then the percent rule adds either modulo or percent
// through the same addOperator that callers use. The mutex covers only the cached token set, so
// changes to a set must not overlap with reads of it.
OperatorSet::OperatorSet(bool interpretsPercentSignAsModulo)
    : interpretsPercentSignAsModulo_(interpretsPercentSignAsModulo) {
    using enum Precedence;
    // This add must come before the one at mixedFraction: the two compare equal, since precedence
    // is not compared, and firstEqual returns the earlier. A reference to add therefore means the
    // sum level.
    appendWithPrecedence(BuiltInOperator::add, sum);
    appendWithPrecedence(BuiltInOperator::minus, sum);
    appendWithPrecedence(BuiltInOperator::multiply, product);
    // The shortcut pointers share the object just appended, so later precedence changes and added
    // texts show through them.
    multiplyOperator_ = operators_.back();
    appendWithPrecedence(BuiltInOperator::divide, product);
    appendWithPrecedence(BuiltInOperator::implicitMultiply, implicitProduct);
    implicitMultiplyOperator_ = operators_.back();
    appendWithPrecedence(BuiltInOperator::unaryMinus, prefix);
    appendWithPrecedence(BuiltInOperator::unaryPlus, prefix);
    appendWithPrecedence(BuiltInOperator::squareRoot, prefix);
    appendWithPrecedence(BuiltInOperator::cubeRoot, prefix);
    appendWithPrecedence(BuiltInOperator::factorial, postfix);
    appendWithPrecedence(BuiltInOperator::degree, postfix);
    appendWithPrecedence(BuiltInOperator::power, power);
    powerOperator_ = operators_.back();
    appendWithPrecedence(BuiltInOperator::add, mixedFraction);
    addFractionOperator_ = operators_.back();
    appendWithPrecedence(BuiltInOperator::parenthesisOpen, grouping);
    appendWithPrecedence(BuiltInOperator::parenthesisClose, grouping);
    appendWithPrecedence(BuiltInOperator::comma, argumentSeparator);
    // Indexes the texts before the rule runs, because addOperator checks new texts against
    // knownTokens_.
    operatorsChanged();
    applyPercentModuloRule();
}

const std::shared_ptr<OperatorSet>& OperatorSet::defaultSet() {
    // Kept for the whole process and never taken apart: a short-lived command spends nothing on it at exit.
    static const std::shared_ptr<OperatorSet>& set = *new std::shared_ptr<OperatorSet>([] {
        auto created = std::make_shared<OperatorSet>(true);
        created->operatorTokenSet();  // built here so that concurrent first readers only share it
        return created;
    }());
    return set;
}

// Makes a new Operator on each call, so raising levels in one set leaves other sets alone.
void OperatorSet::appendWithPrecedence(BuiltInOperator builtIn, Precedence precedence) {
    auto op = std::make_shared<Operator>(builtIn);
    op->setPrecedence(precedence);
    operators_.push_back(std::move(op));
}

void OperatorSet::setInterpretsPercentSignAsModulo(bool value) {
    if (value == interpretsPercentSignAsModulo_) return;
    interpretsPercentSignAsModulo_ = value;
    applyPercentModuloRule();
}

// With modulo, the new operator goes one above implicitMultiply: that is level 4, so modulo gets 5
// and the prefix level moves from 5 to 6, postfix to 7, and so on up to the comma at 11. Percent
// instead joins factorial's level and moves nothing. Removal lowers no level, so switching back to
// modulo raises the tighter ones again, with their relative order kept.
void OperatorSet::applyPercentModuloRule() {
    const Operator percent(BuiltInOperator::percent);
    const Operator modulo(BuiltInOperator::modulo);
    if (interpretsPercentSignAsModulo_) {
        // Removal has to come first: both operators own "%", and addOperator refuses a text that
        // is still known.
        removeFirstEqual(percent);
        addOperator(std::make_shared<Operator>(BuiltInOperator::modulo), Relation::greaterThan,
                    Operator(BuiltInOperator::implicitMultiply));
    } else {
        removeFirstEqual(modulo);
        addOperator(std::make_shared<Operator>(BuiltInOperator::percent), Relation::equalTo,
                    Operator(BuiltInOperator::factorial));
    }
}

std::shared_ptr<const OperatorTokenSet> OperatorSet::operatorTokenSet() const {
    std::lock_guard lock(cacheMutex_);
    if (!cachedTokenSet_) {
        std::vector<std::string> tokens(knownTokens_.begin(), knownTokens_.end());
        // Sorting gives the token set the same input order however knownTokens_ is iterated.
        std::sort(tokens.begin(), tokens.end());
        cachedTokenSet_ = std::make_shared<const OperatorTokenSet>(tokens);
    }
    if (!cachedTokenSet_) programDefect("Missing operator token set");
    return cachedTokenSet_;
}

// The text is matched exactly, without lowercasing. In a default set "-" yields minus, then
// unaryMinus; asking for unary arity leaves only unaryMinus. An unknown text yields an empty list.
std::vector<OperatorPtr> OperatorSet::operatorForToken(std::string_view token, std::optional<Operator::Arity> arity,
                                                       std::optional<Operator::Associativity> associativity) const {
    std::vector<OperatorPtr> found;
    const auto owners = operatorsByToken_.find(token);
    if (owners == operatorsByToken_.end()) return found;
    for (const OperatorPtr& op : owners->second) {
        if (arity && op->arity() != *arity) continue;
        if (associativity && op->associativity() != *associativity) continue;
        found.push_back(op);
    }
    return found;
}

OperatorPtr OperatorSet::firstEqual(const Operator& op) const {
    for (const OperatorPtr& candidate : operators_) {
        if (*candidate == op) return candidate;
    }
    return nullptr;
}

void OperatorSet::removeFirstEqual(const Operator& op) {
    const auto position = std::find_if(operators_.begin(), operators_.end(),
                                       [&](const OperatorPtr& candidate) { return *candidate == op; });
    // When nothing matches, the version and the cached token set stay as they are.
    if (position == operators_.end()) return;
    operators_.erase(position);
    operatorsChanged();
}

// Places op relative to the first operator equal to reference, and does nothing if there is none.
// With the reference at 3, lessThan puts op at 3 and raises levels 3 and up, equalTo puts it at 3
// and raises nothing, and greaterThan puts it at 4 and raises levels 4 and up.
void OperatorSet::addOperator(const OperatorPtr& op, Relation relation, const Operator& reference) {
    const OperatorPtr existing = firstEqual(reference);
    if (!existing) return;
    if (!existing->precedence()) programDefect("Existing operator missing precedence " + existing->description());
    const int p = *existing->precedence();

    // Only collected here and raised at the end, so that the merge and conflict exits below leave
    // the levels of these operators untouched.
    std::vector<OperatorPtr> movingUp;
    for (const OperatorPtr& candidate : operators_) {
        if (!candidate->precedence()) programDefect("Operator missing precedence: " + candidate->description());
        const int q = *candidate->precedence();
        if ((relation == Relation::lessThan && q >= p) || (relation == Relation::greaterThan && q > p)) {
            movingUp.push_back(candidate);
        }
    }
    op->setPrecedence(relation == Relation::greaterThan ? p + 1 : p);

    // An equal operator already in the set takes over the new texts but keeps its own precedence
    // and place in the list.
    if (const OperatorPtr same = firstEqual(*op)) {
        for (const std::string& token : op->tokens()) same->addToken(token);
        operatorsChanged();
        return;
    }
    // One known text is enough to turn down the whole operator, even if its owner has another
    // arity.
    std::vector<std::string> conflicting;
    for (const std::string& token : op->tokens()) {
        if (knownTokens_.contains(token)) conflicting.push_back(token);
    }
    if (!conflicting.empty()) {
        std::string line = "cannot add operator with conflicting tokens: [";
        for (std::size_t i = 0; i < conflicting.size(); ++i) {
            if (i > 0) line += ", ";
            line += "\"" + conflicting[i] + "\"";
        }
        line += "]";
        logLine(line);
        return;
    }
    for (const OperatorPtr& raised : movingUp) raised->setPrecedence(raised->precedence().value_or(0) + 1);
    operators_.push_back(op);
    operatorsChanged();
}

// Texts are stored lowercased, and those that some operator already owns are skipped silently
// while the rest are still added. Without an operator equal to forOperator nothing changes.
void OperatorSet::addTokens(const std::vector<std::string>& tokens, const Operator& forOperator) {
    std::vector<std::string> kept;
    for (const std::string& token : tokens) {
        std::string lower = lowercased(token);
        const bool owned = std::any_of(operators_.begin(), operators_.end(),
                                       [&](const OperatorPtr& op) { return op->hasToken(lower); });
        if (!owned) kept.push_back(std::move(lower));
    }
    const OperatorPtr existing = firstEqual(forOperator);
    if (!existing) return;
    for (std::string& token : kept) existing->addToken(std::move(token));
    operatorsChanged();
}

void OperatorSet::operatorsChanged() {
    // Unique across all sets, so that a set made where another was destroyed never looks unchanged.
    static std::atomic<std::uint64_t> versions{0};
    version_ = ++versions;
    knownTokens_.clear();
    operatorsByToken_.clear();
    for (const OperatorPtr& op : operators_) {
        for (const std::string& token : op->tokens()) {
            knownTokens_.insert(token);
            // Appending in list order is what gives operatorForToken its order: "+" lists add,
            // unaryPlus, then the mixed-fraction add.
            operatorsByToken_[token].push_back(op);
        }
    }
    std::lock_guard lock(cacheMutex_);
    // Readers holding the old token set keep it alive through their own pointer; the next request
    // builds a new one.
    cachedTokenSet_.reset();
}

}  // namespace zentaro::engine
