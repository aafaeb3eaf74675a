// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/SymbolNames.h"

#include <algorithm>
#include <cctype>

namespace zentaro::keypad {
namespace {

struct ThemeIcon {
    std::string_view symbol;
    std::string_view icon;
};

// Each symbol's look-alike among the freedesktop names, compared with Adwaita and Breeze. "questionmark.circle"
// has none: both themes' help icons are an "i", a lifebuoy or a "?" on a folder, unlike the "?" in a ring the
// help pages show, so it is always drawn by us.
constexpr ThemeIcon themeIcons[] = {
    {"gearshape", "emblem-system-symbolic"},
    {"clock", "document-open-recent-symbolic"},
    {"xmark", "window-close-symbolic"},
    {"doc.on.doc", "edit-copy-symbolic"},
    {"doc.on.clipboard", "edit-paste-symbolic"},
    {"doc.badge.plus", "document-new-symbolic"},
    {"xmark.circle.fill", "edit-delete-symbolic"},
};

struct ThemeMisfit {
    std::string_view themeFamily;
    std::string_view icon;
};

// Icons a theme draws unlike the symbol they stand for.
constexpr ThemeMisfit misfits[] = {
    {"breeze", "emblem-system-symbolic"},  // a gear around a play mark
    {"breeze", "window-close-symbolic"},   // a red disc, one blot once tinted
    {"breeze", "edit-delete-symbolic"},    // a waste bin
};

bool isOfFamily(std::string_view themeName, std::string_view family) {
    if (themeName.size() < family.size()) return false;
    const bool samePrefix = std::equal(family.begin(), family.end(), themeName.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return samePrefix && (themeName.size() == family.size() || themeName[family.size()] == '-');
}

}  // namespace

std::string_view themeIconName(std::string_view symbolName, std::string_view themeName) {
    const auto* found = std::find_if(std::begin(themeIcons), std::end(themeIcons),
                                     [&](const ThemeIcon& entry) { return entry.symbol == symbolName; });
    if (found == std::end(themeIcons)) return {};
    const bool misfit = std::any_of(std::begin(misfits), std::end(misfits), [&](const ThemeMisfit& entry) {
        return entry.icon == found->icon && isOfFamily(themeName, entry.themeFamily);
    });
    return misfit ? std::string_view{} : found->icon;
}

}  // namespace zentaro::keypad
