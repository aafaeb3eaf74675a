#pragma once

#include "engine/Configuration.h"
#include "engine/Either.h"
#include "engine/RawToken.h"
#include "engine/TokenCharacterBuffer.h"
#include "engine/TokenExtractor.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::engine {

// Cuts a text into raw tokens by asking a fixed list of extractors at each position; the first that reads wins.
class Tokenizer {
public:
    Tokenizer(std::string_view string, Configuration configuration);
    Tokenizer(std::string_view string, std::shared_ptr<OperatorSet> operatorSet, std::optional<std::string> locale);

    // The tokens in text order, or the first error. A second call finds the text already read.
    Either<std::vector<RawToken>> tokenize();
    // The next token; an empty optional when the text is finished. For readers that take one token at a time.
    Either<std::optional<RawToken>> next();

    const Configuration& configuration() const { return configuration_; }
    const TokenCharacterBuffer& buffer() const { return buffer_; }

private:
    Configuration configuration_;
    TokenCharacterBuffer buffer_;
    std::vector<std::unique_ptr<TokenExtractor>> extractors_;
};

}  // namespace zentaro::engine
