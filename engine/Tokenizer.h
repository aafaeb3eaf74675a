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
    // A tokenizer that copies nothing, for reading short texts many times over: the text, the configuration and
    // the operator texts of its set must outlive it.
    static Tokenizer borrowing(std::string_view string, const Configuration& configuration,
                               const OperatorTokenSet& operatorTokens);

    // The tokens in text order, or the first error. A second call finds the text already read.
    Either<std::vector<RawToken>> tokenize();
    // The next token; an empty optional when the text is finished. For readers that take one token at a time.
    Either<std::optional<RawToken>> next();
    // The same as a view of text the tokenizer holds until the next call, for readers that copy nothing: true
    // with the next token in `token`; false at the end of the text, or at an error, which `failure` then holds.
    [[gnu::always_inline]] bool pull(RawTokenView& token) {
        if (direct_) {
            const DirectTokenReader::Reading reading = direct_->read(text(), place_, token);
            if (reading == DirectTokenReader::Reading::token) return true;
            if (reading == DirectTokenReader::Reading::end) {
                failure_.reset();
                return false;
            }
        }
        return pullFromExtractors(token);
    }
    const std::optional<MathParserError>& failure() const { return failure_; }
    // Whether the common tokens are read straight from the bytes: false for texts that must be cut into
    // characters first (invalid UTF-8, code points that join their neighbours), and with a locale.
    bool readsDirectly() const { return direct_.has_value(); }

    const Configuration& configuration() const {
        return borrowedConfiguration_ ? *borrowedConfiguration_ : *ownedConfiguration_;
    }

private:
    // Borrows the text with the configuration, when it borrows that.
    Tokenizer(std::string_view string, std::optional<Configuration> ownedConfiguration,
              const Configuration* borrowedConfiguration, const OperatorTokenSet* borrowedTokens);

    std::string_view text() const { return borrowsText_ ? borrowedText_ : std::string_view(ownedText_); }
    bool pullFromExtractors(RawTokenView& token);
    // The extractors' reading at the direct reading's place, or at the buffer's position without it.
    Either<std::optional<RawToken>> extractHere();
    // The extractors' reading at the buffer's position.
    Either<std::optional<RawToken>> extract();
    TokenCharacterBuffer& buffer();

    const Configuration* borrowedConfiguration_;
    std::optional<Configuration> ownedConfiguration_;
    // The extractors share the set's operator texts; the direct reading may borrow them.
    std::shared_ptr<const OperatorTokenSet> ownedTokens_;
    const OperatorTokenSet* borrowedTokens_;
    // The text, kept for the direct reading or borrowed; the buffer holds it otherwise.
    bool borrowsText_;
    std::string_view borrowedText_;
    std::string ownedText_;
    std::optional<DirectTokenReader> direct_;
    TextPlace place_;  // of the direct reading
    std::optional<TokenCharacterBuffer> buffer_;
    RawToken extracted_{};                    // the last token the extractors read, which a view shows
    std::optional<MathParserError> failure_;  // of the last pull
    std::vector<std::unique_ptr<TokenExtractor>> extractors_;
};

}  // namespace zentaro::engine
