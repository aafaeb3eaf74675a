// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Operator.h"
#include "engine/OperatorTokenSet.h"
#include "engine/TextSet.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace zentaro::engine {

// The operators of a configuration in an ordered list with their precedences. Shared by reference:
// a change is seen by every configuration that holds the set.
class OperatorSet {
public:
    enum class Relation { lessThan, equalTo, greaterThan };

    explicit OperatorSet(bool interpretsPercentSignAsModulo = true);
    OperatorSet(const OperatorSet&) = delete;
    OperatorSet& operator=(const OperatorSet&) = delete;

    // The process-wide set, with "%" as modulo.
    static const std::shared_ptr<OperatorSet>& defaultSet();

    bool interpretsPercentSignAsModulo() const { return interpretsPercentSignAsModulo_; }
    // Swaps the percent and modulo operators when the value changes.
    void setInterpretsPercentSignAsModulo(bool value);

    const std::vector<OperatorPtr>& operators() const { return operators_; }
    const OperatorPtr& addFractionOperator() const { return addFractionOperator_; }
    const OperatorPtr& multiplyOperator() const { return multiplyOperator_; }
    const OperatorPtr& implicitMultiplyOperator() const { return implicitMultiplyOperator_; }
    const OperatorPtr& powerOperator() const { return powerOperator_; }
    const TextSet& knownTokens() const { return knownTokens_; }

    // Changes whenever the operators or their texts change, so that readers can keep what they derived.
    std::uint64_t version() const { return version_; }

    // Built on first request and kept until the operators change.
    std::shared_ptr<const OperatorTokenSet> operatorTokenSet() const;

    // The operators, in list order, owning exactly this text, optionally of one arity and associativity.
    std::vector<OperatorPtr> operatorForToken(
        std::string_view token, std::optional<Operator::Arity> arity = std::nullopt,
        std::optional<Operator::Associativity> associativity = std::nullopt) const;

    void addOperator(const OperatorPtr& op, Relation relation, const Operator& reference);
    void addTokens(const std::vector<std::string>& tokens, const Operator& forOperator);

private:
    OperatorPtr firstEqual(const Operator& op) const;
    void removeFirstEqual(const Operator& op);
    void appendWithPrecedence(BuiltInOperator builtIn, Precedence precedence);
    void applyPercentModuloRule();
    void operatorsChanged();

    bool interpretsPercentSignAsModulo_;
    std::uint64_t version_ = 0;
    mutable std::mutex cacheMutex_;
    mutable std::shared_ptr<const OperatorTokenSet> cachedTokenSet_;
    std::vector<OperatorPtr> operators_;
    OperatorPtr addFractionOperator_;
    OperatorPtr multiplyOperator_;
    OperatorPtr implicitMultiplyOperator_;
    OperatorPtr powerOperator_;
    TextSet knownTokens_;
    TextMap<std::vector<OperatorPtr>> operatorsByToken_;  // every text with its owners, in list order
};

}  // namespace zentaro::engine
