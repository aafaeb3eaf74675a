// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProcessLocale.h"

#include <cstdlib>

namespace zentaro::core {
namespace {

// Finds the locale name for numbers from the environment, where LC_ALL outranks LC_NUMERIC and
// LANG comes last. Only processLocaleName reads the variables; choosing and parsing work on the
// values passed in.
constexpr std::string_view fallbackLocaleName = "en_US";

std::optional<std::string_view> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string_view(value);
}

}  // namespace

std::string localeNameFromPosix(std::string_view posixValue) {
    // language[_territory][.codeset][@modifier]
    std::string_view name = posixValue.substr(0, posixValue.find('@'));
    // "de_DE.UTF-8@euro" ends as "de_DE"; "C.UTF-8" is cut to "C" and so becomes the fallback.
    name = name.substr(0, name.find('.'));
    if (name.empty() || name == "C" || name == "POSIX") return std::string(fallbackLocaleName);
    return std::string(name);
}

std::string numbersLocaleName(std::optional<std::string_view> lcAll, std::optional<std::string_view> lcNumeric,
                              std::optional<std::string_view> lang) {
    for (const auto& value : {lcAll, lcNumeric, lang}) {
        // A variable set to nothing is passed over, but "C" in LC_ALL still wins over LANG.
        if (value && !value->empty()) return localeNameFromPosix(*value);
    }
    return std::string(fallbackLocaleName);
}

std::string processLocaleName() {
    return numbersLocaleName(environmentValue("LC_ALL"), environmentValue("LC_NUMERIC"), environmentValue("LANG"));
}

}  // namespace zentaro::core
