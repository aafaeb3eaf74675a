#include "engine/Tokenizer.h"

#include "engine/Cancellation.h"
#include "engine/GlyphExtractors.h"
#include "engine/NumberExtractors.h"
#include "engine/VariableExtractors.h"
#include "engine/WordExtractors.h"

namespace zentaro::engine {
namespace {

Configuration withOperatorsAndLocale(std::shared_ptr<OperatorSet> operatorSet, std::optional<std::string> locale) {
    Configuration configuration = Configuration::defaultConfiguration();
    configuration.operatorSet = std::move(operatorSet);
    configuration.locale = std::move(locale);
    return configuration;
}

}  // namespace

Tokenizer::Tokenizer(std::string_view string, Configuration configuration)
    : configuration_(std::move(configuration)), buffer_(string) {
    const std::shared_ptr<const OperatorTokenSet> operatorTokens = configuration_.operatorSet->operatorTokenSet();
    // The order decides which reading wins where several extractors accept a position.
    extractors_.push_back(std::make_unique<HexNumberExtractor>());
    extractors_.push_back(std::make_unique<OctalNumberExtractor>());
    if (configuration_.locale) {
        extractors_.push_back(std::make_unique<LocalizedNumberExtractor>(*configuration_.locale));
    } else {
        extractors_.push_back(std::make_unique<DecimalNumberExtractor>());
    }
    extractors_.push_back(std::make_unique<FractionNumberExtractor>());
    extractors_.push_back(std::make_unique<ExponentExtractor>());
    extractors_.push_back(std::make_unique<VariableExtractor>(IdentifierExtractor(operatorTokens)));
    extractors_.push_back(std::make_unique<QuotedVariableExtractor>());
    extractors_.push_back(std::make_unique<OperatorExtractor>(operatorTokens));
    extractors_.push_back(std::make_unique<IdentifierExtractor>(operatorTokens));
}

Tokenizer::Tokenizer(std::string_view string, std::shared_ptr<OperatorSet> operatorSet,
                     std::optional<std::string> locale)
    : Tokenizer(string, withOperatorsAndLocale(std::move(operatorSet), std::move(locale))) {}

Either<std::optional<RawToken>> Tokenizer::next() {
    checkCancellation();
    while (!buffer_.isAtEnd() && isSeparator(buffer_.peek())) buffer_.advance();
    if (buffer_.isAtEnd()) return std::optional<RawToken>();
    const std::size_t start = buffer_.currentIndex();
    std::optional<MathParserError> firstFailure;
    for (const auto& extractor : extractors_) {
        // Each extractor looks at the token's start, whatever an earlier failed attempt read.
        buffer_.setCurrentIndex(start);
        if (!extractor->startsHere(buffer_, configuration_)) continue;
        Either<RawToken> token = extractor->readToken(buffer_, configuration_);
        if (token) return std::optional<RawToken>(std::move(token).value());
        if (!firstFailure) firstFailure = token.error();
    }
    if (firstFailure) return *firstFailure;
    // No extractor accepted the position: the rest of the text is not read.
    buffer_.setCurrentIndex(buffer_.size());
    return std::optional<RawToken>();
}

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
