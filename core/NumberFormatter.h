// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace zentaro::core {

// True unless both separators are unusual: the grouping separator is none of ",", " ", ".", "", "'" and
// U+202F, and the decimal separator is neither "," nor ".". Such a locale is replaced by "en_US".
bool keepsOwnSeparators(std::string_view decimalSeparator, std::string_view groupingSeparator);

// A locale-aware number formatter over ICU's CLDR data: decimal or scientific style, grouping on, half-even
// rounding and a settable maximum of fraction digits. What it writes, the calculator reads back: Latin digits
// whatever the locale's numbering system, "-" for negatives, "E" for the exponent, "0" for negative zero and
// "NaN" for not-a-number. Not thread-safe: its owner serialises the calls.
class NumberFormatter {
public:
    enum class Style { decimal, scientific };

    // Follows the named locale, or "en_US" when ICU has no data for it or when its separators are both
    // unusual (see keepsOwnSeparators). Starts in decimal style with at most 10 fraction digits.
    explicit NumberFormatter(std::string_view localeName);
    ~NumberFormatter();
    NumberFormatter(const NumberFormatter&) = delete;
    NumberFormatter& operator=(const NumberFormatter&) = delete;

    // D and G of the formatter a locale name gives, without making one.
    static std::pair<std::string, std::string> separatorsOf(std::string_view localeName);

    // The locale in use after the fallback.
    const std::string& localeName() const { return localeName_; }
    // D and G: the separators every calculation text is written with. They never change.
    const std::string& decimalSeparator() const { return decimalSeparator_; }
    const std::string& groupingSeparator() const { return groupingSeparator_; }

    Style style() const { return style_; }
    void setStyle(Style style);
    int maximumFractionDigits() const { return maximumFractionDigits_; }
    // Clamped to 0 ... maximumFractionDigitsLimit.
    void setMaximumFractionDigits(int digits);
    static constexpr int maximumFractionDigitsLimit = 999;

    // The text for a value with the current settings.
    std::string text(double value);

private:
    struct IcuFormatters;

    std::string localeName_;
    std::string decimalSeparator_;
    std::string groupingSeparator_;
    Style style_ = Style::decimal;
    int maximumFractionDigits_ = 10;
    std::unique_ptr<IcuFormatters> icu_;
};

}  // namespace zentaro::core
