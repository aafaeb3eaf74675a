// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zentaro::widgetui {

// Whether the Today panel draws for a light or a dark desktop.
enum class Appearance { light, dark };

std::optional<Appearance> appearanceNamed(std::string_view name);  // "light" or "dark"
const char* appearanceName(Appearance appearance);

// What the desktop wants, strongest first: the program's own override; the freedesktop setting
// `org.freedesktop.appearance color-scheme` (1 prefers dark, 2 prefers light, 0 and anything else has no
// preference); and otherwise the lightness (0..1) of the palette's window colour, dark below one half.
Appearance chooseAppearance(std::optional<Appearance> forced, std::optional<std::uint32_t> colorScheme,
                            double windowLightness);

}  // namespace zentaro::widgetui
