// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Configuration.h"
#include "engine/Either.h"
#include "engine/RawToken.h"
#include "engine/TokenCharacterBuffer.h"

namespace zentaro::engine {

// One kind of token the tokenizer can read. `startsHere` only looks; `readToken` reads one token from the
// current position and leaves the position just after it (after a failure the position does not matter).
class TokenExtractor {
public:
    virtual ~TokenExtractor() = default;
    virtual bool startsHere(const TokenCharacterBuffer& buffer, const Configuration& configuration) const = 0;
    virtual Either<RawToken> readToken(TokenCharacterBuffer& buffer, const Configuration& configuration) const = 0;
};

}  // namespace zentaro::engine
