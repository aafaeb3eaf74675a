// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/AppearanceChoice.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using zentaro::widgetui::Appearance;
using zentaro::widgetui::appearanceName;
using zentaro::widgetui::appearanceNamed;
using zentaro::widgetui::chooseAppearance;

// Checks how an appearance is chosen from three inputs, and how appearances turn into names and
// back. Each row carries one set of inputs with the expected answer, and a single parameterised
// test passes it to `chooseAppearance`. A forced appearance wins over the portal's value, which
// wins over the lightness of the window.
struct AppearanceRow {
    const char* what;
    std::optional<Appearance> forced;
    // 1 means dark and 2 means light; 0, 7 or no value at all leaves the choice to the lightness.
    std::optional<std::uint32_t> colorScheme;
    // The boundary is one half and belongs to light: 0.5 gives light, 0.49 gives dark.
    double windowLightness;
    Appearance expected;
};

class AppearanceRule : public ::testing::TestWithParam<AppearanceRow> {};

TEST_P(AppearanceRule, ChoosesTheStrongestWish) {
    const AppearanceRow& row = GetParam();
    EXPECT_EQ(chooseAppearance(row.forced, row.colorScheme, row.windowLightness), row.expected) << row.what;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AppearanceRule,
    ::testing::Values(
        AppearanceRow{"override beats a portal preferring dark", Appearance::light, 1u, 0.1, Appearance::light},
        AppearanceRow{"override beats a light palette", Appearance::dark, std::nullopt, 0.94, Appearance::dark},
        AppearanceRow{"portal prefers dark over a light palette", std::nullopt, 1u, 0.94, Appearance::dark},
        AppearanceRow{"portal prefers light over a dark palette", std::nullopt, 2u, 0.1, Appearance::light},
        AppearanceRow{"portal without preference: a dark palette", std::nullopt, 0u, 0.2, Appearance::dark},
        AppearanceRow{"portal with an unknown value: a light palette", std::nullopt, 7u, 0.9, Appearance::light},
        AppearanceRow{"no portal, dark palette", std::nullopt, std::nullopt, 0.16, Appearance::dark},
        AppearanceRow{"no portal, palette at exactly one half counts as light", std::nullopt, std::nullopt, 0.5,
                      Appearance::light},
        AppearanceRow{"no portal, just below one half", std::nullopt, std::nullopt, 0.49, Appearance::dark}));

TEST(AppearanceNames, ReadBackAndRefuseOthers) {
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        EXPECT_EQ(appearanceNamed(appearanceName(appearance)), appearance);
    }
    // Names must match exactly: a capital, a trailing space or a newline is enough to get nullopt,
    // as is an empty name.
    for (const char* name : {"", "Dark", "auto", "light ", "dark\n"})
        EXPECT_EQ(appearanceNamed(name), std::nullopt) << name;
}

}  // namespace
