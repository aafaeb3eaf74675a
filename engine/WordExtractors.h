// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/OperatorTokenSet.h"
#include "engine/TokenExtractor.h"

#include <memory>

namespace zentaro::engine {

// The longest operator text of the set at this position, matched without regard to letter case.
class OperatorExtractor final : public TokenExtractor {
public:
    explicit OperatorExtractor(std::shared_ptr<const OperatorTokenSet> operatorTokens)
        : operatorTokens_(std::move(operatorTokens)) {}
    bool startsHere(const TokenCharacterBuffer& buffer, const Configuration& configuration) const override;
    Either<RawToken> readToken(TokenCharacterBuffer& buffer, const Configuration& configuration) const override;

private:
    std::shared_ptr<const OperatorTokenSet> operatorTokens_;
};

// A name: read up to a space or a character used by an operator (ASCII letters never end a name).
class IdentifierExtractor final : public TokenExtractor {
public:
    explicit IdentifierExtractor(std::shared_ptr<const OperatorTokenSet> operatorTokens)
        : operatorTokens_(std::move(operatorTokens)) {}
    bool startsHere(const TokenCharacterBuffer& buffer, const Configuration& configuration) const override;
    Either<RawToken> readToken(TokenCharacterBuffer& buffer, const Configuration& configuration) const override;

private:
    std::shared_ptr<const OperatorTokenSet> operatorTokens_;
};

}  // namespace zentaro::engine
