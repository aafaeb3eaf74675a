// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Tokenizer.h"

#include "engine/Cancellation.h"
#include "engine/GlyphExtractors.h"
#include "engine/NumberExtractors.h"
#include "engine/VariableExtractors.h"
#include "engine/WordExtractors.h"

namespace zentaro::engine {
namespace {

// Cuts a text into raw tokens by one of two routes, chosen once in the constructor. The direct
// reader works on the bytes at place_ and gives up where it needs the extractors. extractHere()
// then sets the character buffer to that place, lets the extractors read, and carries the new
// position back, so the two routes continue from each other. Without the direct reader the
// buffer's own position is the only one that counts.
Configuration withOperatorsAndLocale(std::shared_ptr<OperatorSet> operatorSet, std::optional<std::string> locale) {
    Configuration configuration = Configuration::defaultConfiguration();
    configuration.operatorSet = std::move(operatorSet);
    configuration.locale = std::move(locale);
    return configuration;
}

}  // namespace

// The parameter has been moved from by the time tokens_ is set, so the operator set is taken from
// configuration_, which is declared first and therefore initialised first.
Tokenizer::Tokenizer(std::string_view string, Configuration configuration)
    : configuration_(std::move(configuration)), tokens_(configuration_.operatorSet->operatorTokenSet()) {
    // A locale reads numbers its own way, which only its extractor knows.
    if (!configuration_.locale && DirectTokenReader::suits(string)) {
        // The tokenizer keeps its own copy, because tokens are read long after the caller's view
        // may have ended.
        text_ = string;
        direct_.emplace(*tokens_);
    } else {
        buffer_.emplace(string);
    }
}

Tokenizer::Tokenizer(std::string_view string, std::shared_ptr<OperatorSet> operatorSet,
                     std::optional<std::string> locale)
    : Tokenizer(string, withOperatorsAndLocale(std::move(operatorSet), std::move(locale))) {}

TokenCharacterBuffer& Tokenizer::buffer() {
    // Happens only beside the direct reader, at the first token it cannot read; otherwise the
    // constructor has already filled the buffer.
    if (!buffer_) buffer_.emplace(text());
    return *buffer_;
}

Either<std::optional<RawToken>> Tokenizer::next() {
    checkCancellation();
    if (direct_) {
        RawTokenView view{};
        switch (direct_->read(text(), place_, view)) {
        case DirectTokenReader::Reading::token:
            return std::optional<RawToken>(view.token());
        case DirectTokenReader::Reading::end:
            return std::optional<RawToken>();
        case DirectTokenReader::Reading::forExtractors:
            // Leaves only the switch; the extractors take over at place_.
            break;
        }
    }
    return extractHere();
}

Either<std::optional<RawToken>> Tokenizer::extractHere() {
    // Without direct reading the buffer already stands where the last token ended.
    if (!direct_) return extract();
    // Every code point is a character in the direct reading, so the buffer's index is its character index.
    TokenCharacterBuffer& characters = buffer();
    characters.setCurrentIndex(place_.character);
    Either<std::optional<RawToken>> extracted = extract();
    // Done after a token, an error or the end alike, or the direct reader would read the same text
    // again. The byte offset is the size of all characters before the index: after a leading "½"
    // the place is byte 2, character 1.
    place_ = TextPlace{characters.text(0, characters.currentIndex()).size(), characters.currentIndex()};
    return extracted;
}

Either<std::optional<RawToken>> Tokenizer::extract() {
    TokenCharacterBuffer& characters = buffer();
    // Built at the first need and kept, so a text that the direct reader handles alone never
    // creates them.
    if (extractors_.empty()) {
        // The order decides which reading wins where several extractors accept a position.
        extractors_.push_back(std::make_unique<HexNumberExtractor>());
        extractors_.push_back(std::make_unique<OctalNumberExtractor>());
        if (configuration().locale) {
            extractors_.push_back(std::make_unique<LocalizedNumberExtractor>(*configuration().locale));
        } else {
            extractors_.push_back(std::make_unique<DecimalNumberExtractor>());
        }
        extractors_.push_back(std::make_unique<FractionNumberExtractor>());
        extractors_.push_back(std::make_unique<ExponentExtractor>());
        extractors_.push_back(std::make_unique<VariableExtractor>(IdentifierExtractor(tokens_)));
        extractors_.push_back(std::make_unique<QuotedVariableExtractor>());
        extractors_.push_back(std::make_unique<OperatorExtractor>(tokens_));
        extractors_.push_back(std::make_unique<IdentifierExtractor>(tokens_));
    }
    while (!characters.isAtEnd() && isSeparator(characters.peek())) characters.advance();
    // Separators at the end of the text yield no token.
    if (characters.isAtEnd()) return std::optional<RawToken>();
    const std::size_t start = characters.currentIndex();
    // A failed extractor does not end the search, since a later one may still read the same
    // position. If none does, the earliest error is reported, which belongs to the extractor with
    // the highest priority.
    std::optional<MathParserError> firstFailure;
    for (const auto& extractor : extractors_) {
        // Each extractor looks at the token's start, whatever an earlier failed attempt read.
        characters.setCurrentIndex(start);
        if (!extractor->startsHere(characters, configuration())) continue;
        Either<RawToken> token = extractor->readToken(characters, configuration());
        if (token) return std::optional<RawToken>(std::move(token).value());
        if (!firstFailure) firstFailure = token.error();
    }
    if (firstFailure) return *firstFailure;
    // No extractor accepted the position: the rest of the text is not read.
    characters.setCurrentIndex(characters.size());
    return std::optional<RawToken>();
}

// Starts from the current position, so tokens already taken with next() are not in the list. An
// error discards those gathered so far.
Either<std::vector<RawToken>> Tokenizer::tokenize() {
    std::vector<RawToken> tokens;
    for (;;) {
        Either<std::optional<RawToken>> next = this->next();
        if (!next) return next.error();
        if (!next.value()) return tokens;
        tokens.push_back(std::move(*next.value()));
    }
}

}  // namespace zentaro::engine
