// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/Contrast.h"
#include "keypad/Palette.h"
#include "widgetui/TodayColours.h"

#include <gtest/gtest.h>

namespace zentaro::widgetui {
namespace {

using keypad::contrastRatio;
using keypad::Rgba;

// Pins the contrast formula to known ratios, then uses that same formula to hold the panel's
// colours to minimum contrasts. The second test means something only while the first passes.
TEST(Contrast, MeasuresAsTheAccessibilityGuidelinesDo) {
    struct Row {
        Rgba first, second;
        double ratio;
    };
    // Black and white come in both orders because the ratio must not depend on which colour is
    // first. For red on white, luminance 0.2126 gives 1.05 / 0.2626, about 4.0.
    const Row rows[] = {
        {{0, 0, 0, 1}, {1, 1, 1, 1}, 21.0},
        {{1, 1, 1, 1}, {0, 0, 0, 1}, 21.0},
        {{0.5, 0.5, 0.5, 1}, {0.5, 0.5, 0.5, 1}, 1.0},
        // The light panel's backdrop against the accent every other surface uses.
        {keypad::palette::accentLight, {0.80, 0.80, 0.83, 1}, 1.39},
        {{1, 0, 0, 1}, {1, 1, 1, 1}, 4.0},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(contrastRatio(row.first, row.second), row.ratio, 0.01);
    }
}

// Every foreground is measured against `material` of its own appearance, so changing that backdrop
// can fail all three limits.
TEST(TodayColours, OperatorsStandOutAtLeastThreeToOneAndTextAndHeaderFourAndAHalf) {
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        const TodayColours colours = todayColours(appearance);
        EXPECT_GE(contrastRatio(colours.operatorColor, colours.material), 3.0) << appearanceName(appearance);
        EXPECT_GE(contrastRatio(colours.label, colours.material), 4.5) << appearanceName(appearance);
        EXPECT_GE(contrastRatio(colours.secondaryLabel, colours.material), 4.5) << appearanceName(appearance);
    }
    // The dark appearance keeps the shared accent; the light one needs its own.
    EXPECT_EQ(todayColours(Appearance::dark).operatorColor, keypad::palette::accentLight);
    // The accent reaches only about 1.39 on a light backdrop in the table above, far below 3.
    EXPECT_NE(todayColours(Appearance::light).operatorColor, keypad::palette::accentLight);
}

}  // namespace
}  // namespace zentaro::widgetui
