// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentaro::core {

// The locale name of a POSIX locale value, for ICU: the encoding (".UTF-8") and the modifier ("@euro") are
// dropped; "C", "POSIX" and the empty value mean "en_US".
std::string localeNameFromPosix(std::string_view posixValue);

// The locale numbers follow, from the values of LC_ALL, LC_NUMERIC and LANG: the first that is set and not
// empty wins; none means "en_US".
std::string numbersLocaleName(std::optional<std::string_view> lcAll, std::optional<std::string_view> lcNumeric,
                              std::optional<std::string_view> lang);

// The same, read from this process's environment. Every program derives its locale this way.
std::string processLocaleName();

}  // namespace zentaro::core
