// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/AppearanceChoice.h"

namespace zentaro::widgetui {

// Settles light or dark from the strongest source that has an answer, and maps the two exact names
// to their values and back.
std::optional<Appearance> appearanceNamed(std::string_view name) {
    if (name == "light") return Appearance::light;
    if (name == "dark") return Appearance::dark;
    return std::nullopt;
}

const char* appearanceName(Appearance appearance) { return appearance == Appearance::dark ? "dark" : "light"; }

Appearance chooseAppearance(std::optional<Appearance> forced, std::optional<std::uint32_t> colorScheme,
                            double windowLightness) {
    if (forced) return *forced;
    if (colorScheme == 1u) return Appearance::dark;
    if (colorScheme == 2u) return Appearance::light;
    // Reached without a desktop setting as well as for 0 or an unknown number. A lightness of
    // exactly 0.5 counts as light.
    return windowLightness < 0.5 ? Appearance::dark : Appearance::light;
}

}  // namespace zentaro::widgetui
