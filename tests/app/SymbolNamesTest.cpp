// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/SymbolNames.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zentaro::keypad {
namespace {

struct Case {
    std::string_view symbol;
    std::string_view theme;
    std::string_view icon;  // empty: our own drawing
};

// Each symbol against the two themes its look-alikes were chosen from, and a theme named after one of them.
constexpr Case cases[] = {
    {"gearshape", "Adwaita", "emblem-system-symbolic"},
    {"gearshape", "breeze", ""},
    {"gearshape", "breeze-dark", ""},
    {"clock", "Adwaita", "document-open-recent-symbolic"},
    {"clock", "breeze", "document-open-recent-symbolic"},
    {"questionmark.circle", "Adwaita", ""},
    {"questionmark.circle", "breeze", ""},
    {"xmark", "Adwaita", "window-close-symbolic"},
    {"xmark", "Breeze", ""},
    {"doc.on.doc", "Adwaita", "edit-copy-symbolic"},
    {"doc.on.doc", "breeze-dark", "edit-copy-symbolic"},
    {"doc.on.clipboard", "Adwaita", "edit-paste-symbolic"},
    {"doc.on.clipboard", "breeze", "edit-paste-symbolic"},
    {"doc.badge.plus", "Adwaita", "document-new-symbolic"},
    {"doc.badge.plus", "breeze", "document-new-symbolic"},
    {"xmark.circle.fill", "Adwaita", "edit-delete-symbolic"},
    {"xmark.circle.fill", "breeze", ""},
    // Only the family's own names count as the family.
    {"gearshape", "breezeway", "emblem-system-symbolic"},
    {"gearshape", "", "emblem-system-symbolic"},
    // A symbol without a look-alike anywhere.
    {"house.fill", "Adwaita", ""},
    {"", "Adwaita", ""},
};

TEST(SymbolNames, EachSymbolTakesTheThemeIconThatLooksLikeIt) {
    for (const Case& c : cases) {
        EXPECT_EQ(themeIconName(c.symbol, c.theme), c.icon) << c.symbol << " in " << c.theme;
    }
}

}  // namespace
}  // namespace zentaro::keypad
