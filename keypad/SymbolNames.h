// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace zentaro::keypad {

// The freedesktop icon that stands for a system symbol ("gearshape", "doc.on.doc", ...) in the icon theme
// named `themeName`. Empty where no theme icon looks like the symbol, or where that theme draws the icon
// unlike it (Breeze's "emblem-system" carries a play mark, its "window-close" is a red disc): the symbol is
// then our own drawing. A theme counts as the family it is named after ("breeze-dark" is Breeze).
std::string_view themeIconName(std::string_view symbolName, std::string_view themeName);

}  // namespace zentaro::keypad
