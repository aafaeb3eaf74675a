// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class NumberFormat;
U_NAMESPACE_END

namespace zentaro::engine {

// Reads numbers written in a locale's decimal format (ICU), e.g. "1.234,5" in "de_DE".
class LocalizedNumberFormat {
public:
    explicit LocalizedNumberFormat(const std::string& localeName);
    ~LocalizedNumberFormat();
    LocalizedNumberFormat(LocalizedNumberFormat&&) noexcept;
    LocalizedNumberFormat& operator=(LocalizedNumberFormat&&) noexcept;

    // The value when the whole text reads as a number in this locale.
    std::optional<double> read(std::string_view text) const;
    const std::string& decimalSeparator() const { return decimalSeparator_; }

private:
    std::unique_ptr<icu::NumberFormat> format_;
    std::string decimalSeparator_;
};

}  // namespace zentaro::engine
