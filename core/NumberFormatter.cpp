// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NumberFormatter.h"

#include "engine/NumberText.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/ures.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace zentaro::core {
namespace {

// Writes doubles through ICU as text that can be read back as an expression. A locale name is
// first checked, and perhaps replaced by the fallback, then given Latin digits and fixed signs;
// the resulting symbols supply both the reported separators and those in the formatted text, so
// the two agree. The ICU formatter is built when a number is first written, and dropped when a
// setting really changes.
constexpr const char* fallbackLocaleName = "en_US";

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// ICU answers every name, falling back to the process's default locale for names it has no data for; that
// would make the result depend on the environment, so such names count as unknown.
bool icuHasDataFor(const icu::Locale& locale) {
    if (locale.isBogus()) return false;
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle* bundle = ures_open(nullptr, locale.getName(), &status);
    // Closing a null bundle does nothing, so a failed open needs no branch of its own.
    ures_close(bundle);
    // The default-locale warning counts as success in ICU, so it has to be excluded by name.
    // Falling back to a parent, such as from a region to its language, still counts as having
    // data.
    return U_SUCCESS(status) && status != U_USING_DEFAULT_WARNING;
}

icu::Locale chosenLocale(std::string_view name) {
    icu::Locale locale = icu::Locale::createFromName(std::string(name).c_str());
    if (name.empty() || !icuHasDataFor(locale)) return icu::Locale(fallbackLocaleName);
    // The separators of the locale as it stands, in its own numbering system.
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols own(locale, status);
    if (U_FAILURE(status)) return icu::Locale(fallbackLocaleName);
    const std::string decimal = utf8(own.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    const std::string grouping = utf8(own.getConstSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    // This test has to come before withLatinDigits: native digits can bring separators of their
    // own, and the Latin form of the same locale might pass where this one fails.
    if (!keepsOwnSeparators(decimal, grouping)) return icu::Locale(fallbackLocaleName);
    return locale;
}

icu::Locale withLatinDigits(icu::Locale locale) {
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("numbers", "latn", status);
    return locale;
}

// The locale's symbols with the signs, exponent and NaN the calculator reads back.
icu::DecimalFormatSymbols readableSymbols(const icu::Locale& latinLocale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(latinLocale, status);
    if (U_FAILURE(status)) {
        // ICU calls return at once when handed a failed status, so it is reset before the second
        // attempt.
        status = U_ZERO_ERROR;
        symbols = icu::DecimalFormatSymbols(icu::Locale(fallbackLocaleName), status);
    }
    using Symbol = icu::DecimalFormatSymbols::ENumberFormatSymbol;
    constexpr std::array<Symbol, 10> digitSymbols = {
        icu::DecimalFormatSymbols::kZeroDigitSymbol,  icu::DecimalFormatSymbols::kOneDigitSymbol,
        icu::DecimalFormatSymbols::kTwoDigitSymbol,   icu::DecimalFormatSymbols::kThreeDigitSymbol,
        icu::DecimalFormatSymbols::kFourDigitSymbol,  icu::DecimalFormatSymbols::kFiveDigitSymbol,
        icu::DecimalFormatSymbols::kSixDigitSymbol,   icu::DecimalFormatSymbols::kSevenDigitSymbol,
        icu::DecimalFormatSymbols::kEightDigitSymbol, icu::DecimalFormatSymbols::kNineDigitSymbol,
    };
    for (std::size_t digit = 0; digit < digitSymbols.size(); ++digit) {
        // The array position is the digit's value. Passing false stops the zero from rewriting the
        // other nine digits, which this loop sets one by one.
        symbols.setSymbol(digitSymbols[digit], icu::UnicodeString(static_cast<UChar32>(u'0' + digit)), false);
    }
    // Locales differ here: some write U+2212 for minus or "×10^" for the exponent. The separators
    // are left as the locale has them.
    symbols.setSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol, u"-");
    symbols.setSymbol(icu::DecimalFormatSymbols::kPlusSignSymbol, u"+");
    symbols.setSymbol(icu::DecimalFormatSymbols::kExponentialSymbol, u"E");
    symbols.setSymbol(icu::DecimalFormatSymbols::kNaNSymbol, u"NaN");
    return symbols;
}

}  // namespace

bool keepsOwnSeparators(std::string_view decimalSeparator, std::string_view groupingSeparator) {
    static constexpr std::array<std::string_view, 6> usualGrouping = {",", " ", ".", "", "'", "\u202F"};
    const bool usualDecimal = decimalSeparator == "," || decimalSeparator == ".";
    const bool usualGroupingSeparator =
        std::find(usualGrouping.begin(), usualGrouping.end(), groupingSeparator) != usualGrouping.end();
    // One usual separator is enough: "." with "’" is kept, while "٫" with "٬" is not.
    return usualDecimal || usualGroupingSeparator;
}

// Holds what a formatter is built from. The symbols are passed beside the locale because the
// locale alone would bring back its own signs; the locale still decides the group sizes.
struct NumberFormatter::IcuFormatters {
    IcuFormatters(const icu::Locale& latin, const icu::DecimalFormatSymbols& readable)
        : latinLocale(latin), symbols(readable) {}

    // With en_US and 10 fraction digits, 1234567.5 gives "1,234,567.5" in decimal style and
    // "1.2345675E6" in scientific. The precision is only a maximum, so no zeros are padded; with 0
    // digits, half-even rounding turns 2.5 into "2" and 3.5 into "4".
    icu::number::LocalizedNumberFormatter make(Style style, int maximumFractionDigits) const {
        return icu::number::NumberFormatter::withLocale(latinLocale)
            .symbols(symbols)
            .notation(style == Style::scientific ? icu::number::Notation::scientific()
                                                 : icu::number::Notation::simple())
            // Grouping on: separators from 1000 upwards, with the locale's group sizes.
            .grouping(UNUM_GROUPING_ON_ALIGNED)
            .roundingMode(UNUM_ROUND_HALFEVEN)
            .precision(icu::number::Precision::maxFraction(maximumFractionDigits))
            // No sign on zero, also when a negative value rounds to zero.
            .sign(UNUM_SIGN_NEGATIVE);
    }

    icu::Locale latinLocale;
    icu::DecimalFormatSymbols symbols;
    // Built for the current settings on first use after they change.
    std::optional<icu::number::LocalizedNumberFormatter> current;
};

NumberFormatter::NumberFormatter(std::string_view localeName) {
    const icu::Locale locale = chosenLocale(localeName);
    // Taken before the numbering keyword is added, so the name does not carry it.
    localeName_ = locale.getName();
    const icu::Locale latinLocale = withLatinDigits(locale);
    const icu::DecimalFormatSymbols symbols = readableSymbols(latinLocale);
    decimalSeparator_ = utf8(symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    groupingSeparator_ = utf8(symbols.getConstSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    icu_ = std::make_unique<IcuFormatters>(latinLocale, symbols);
}

// Defined here because unique_ptr needs the complete IcuFormatters to delete it.
NumberFormatter::~NumberFormatter() = default;

// Goes through the same steps as the constructor; a change to one must be made in the other, or
// the separators would differ from an instance's.
std::pair<std::string, std::string> NumberFormatter::separatorsOf(std::string_view localeName) {
    const icu::DecimalFormatSymbols symbols = readableSymbols(withLatinDigits(chosenLocale(localeName)));
    return {utf8(symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)),
            utf8(symbols.getConstSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol))};
}

void NumberFormatter::setStyle(Style style) {
    if (style == style_) return;
    style_ = style;
    icu_->current.reset();
}

void NumberFormatter::setMaximumFractionDigits(int digits) {
    // Clamping before the comparison means that 2000 after 1500 changes nothing: both become 999
    // and the built formatter is kept.
    digits = std::clamp(digits, 0, maximumFractionDigitsLimit);
    if (digits == maximumFractionDigits_) return;
    maximumFractionDigits_ = digits;
    icu_->current.reset();
}

std::string NumberFormatter::text(double value) {
    // ICU would write a sign before a negative NaN.
    if (std::isnan(value)) return "NaN";
    if (!icu_->current) icu_->current = icu_->make(style_, maximumFractionDigits_);
    UErrorCode status = U_ZERO_ERROR;
    const icu::number::FormattedNumber formatted = icu_->current->formatDouble(value, status);
    const icu::UnicodeString text = formatted.toString(status);
    // One check covers both calls, since the status is handed from one to the next. The substitute
    // text gets only the value, so style and fraction limit do not affect it.
    if (U_FAILURE(status)) return engine::shortestNumberText(value);
    return utf8(text);
}

}  // namespace zentaro::core
