// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Configuration.h"
#include "engine/DirectTokenReader.h"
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
// Where every code point of the text is a character of its own, the common tokens are read straight from the
// bytes, and the text is cut into characters for the extractors only when one of them is needed.
class Tokenizer {
public:
    Tokenizer(std::string_view string, Configuration configuration);
    Tokenizer(std::string_view string, std::shared_ptr<OperatorSet> operatorSet, std::optional<std::string> locale);

    // The tokens in text order, or the first error. A second call finds the text already read.
    Either<std::vector<RawToken>> tokenize();
    // The next token; an empty optional when the text is finished. For readers that take one token at a time.
    Either<std::optional<RawToken>> next();
    // Whether the common tokens are read straight from the bytes: false for texts that must be cut into
    // characters first (invalid UTF-8, code points that join their neighbours), and with a locale.
    bool readsDirectly() const { return direct_.has_value(); }

    const Configuration& configuration() const { return configuration_; }

private:
    // The text of the direct reading; empty without it.
    std::string_view text() const { return text_; }
    // The extractors' reading at the direct reading's place, or at the buffer's position without it.
    Either<std::optional<RawToken>> extractHere();
    // The extractors' reading at the buffer's position.
    Either<std::optional<RawToken>> extract();
    TokenCharacterBuffer& buffer();

    Configuration configuration_;
    // The extractors and the direct reading share the set's operator texts.
    std::shared_ptr<const OperatorTokenSet> tokens_;
    // The text, kept for the direct reading; the buffer holds it otherwise.
    std::string text_;
    std::optional<DirectTokenReader> direct_;
    TextPlace place_;  // of the direct reading
    std::optional<TokenCharacterBuffer> buffer_;
    std::vector<std::unique_ptr<TokenExtractor>> extractors_;
};

}  // namespace zentaro::engine
