// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LocalizedNumberFormat.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/numfmt.h>
#include <unicode/parsepos.h>

#include <cstdlib>

namespace zentaro::engine {

// Wraps an ICU decimal format for one locale and reads texts with it. The constructor settles the
// format and its decimal separator once, so format_ is set whenever construction returns; if even
// the root format cannot be made, the process aborts. Reading then depends on that format alone
// and accepts a text only as a whole.
LocalizedNumberFormat::LocalizedNumberFormat(const std::string& localeName) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(localeName.c_str());
    format_.reset(icu::NumberFormat::createInstance(locale, UNUM_DECIMAL, status));
    if (U_FAILURE(status) || !format_) {
        // An unknown locale name falls back to the root format rather than failing.
        status = U_ZERO_ERROR;
        format_.reset(icu::NumberFormat::createInstance(icu::Locale::getRoot(), UNUM_DECIMAL, status));
        if (U_FAILURE(status) || !format_) std::abort();
    }
    std::string separator = ".";
    if (const auto* decimal = dynamic_cast<const icu::DecimalFormat*>(format_.get())) {
        // toUTF8String appends, so the default "." has to go first, or a locale with a comma would
        // end up with ".,". The default stays for a format that is not a DecimalFormat.
        separator.clear();
        decimal->getDecimalFormatSymbols()
            ->getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)
            .toUTF8String(separator);
    }
    decimalSeparator_ = std::move(separator);
}

// Defined here because the header only forward-declares NumberFormat, and unique_ptr needs the
// complete type to delete it.
LocalizedNumberFormat::~LocalizedNumberFormat() = default;
LocalizedNumberFormat::LocalizedNumberFormat(LocalizedNumberFormat&&) noexcept = default;
LocalizedNumberFormat& LocalizedNumberFormat::operator=(LocalizedNumberFormat&&) noexcept = default;

std::optional<double> LocalizedNumberFormat::read(std::string_view text) const {
    if (text.empty()) return std::nullopt;
    const icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    icu::Formattable result;
    icu::ParsePosition position(0);
    format_->parse(unicode, result, position);
    // ICU stops quietly at the first character it cannot use: "12abc" parses as 12 with the index
    // at 2 of 5, which is refused here. Both index and length count UTF-16 units.
    if (position.getErrorIndex() >= 0 || position.getIndex() != unicode.length()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const double value = result.getDouble(status);
    if (U_FAILURE(status)) return std::nullopt;
    return value;
}

}  // namespace zentaro::engine
