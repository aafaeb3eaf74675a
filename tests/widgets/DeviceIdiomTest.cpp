// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/DeviceIdiom.h"

#include <gtest/gtest.h>

#include <string>

namespace zentaro::widgetui {
namespace {

// Checks when a screen counts as a tablet: its shorter side decides, whichever way it is turned,
// unless an idiom of phone or tablet is named.
struct IdiomRow {
    double width;
    double height;
    std::string idiom;
    bool tablet;
};

class TabletForm : public ::testing::TestWithParam<IdiomRow> {};

TEST_P(TabletForm, FollowsTheShorterSideUnlessTold) {
    const IdiomRow& row = GetParam();
    EXPECT_EQ(isTabletForm(row.width, row.height, row.idiom), row.tablet);
}

// The limit is 600 and belongs to the tablets: 599.5 by 1000 is below it, 600 by 1000 is not. A
// screen of no size is no tablet.
INSTANTIATE_TEST_SUITE_P(Screens, TabletForm,
                         ::testing::Values(IdiomRow{390, 844, "", false}, IdiomRow{844, 390, "", false},
                                           IdiomRow{599.5, 1000, "", false}, IdiomRow{600, 1000, "", true},
                                           IdiomRow{1920, 1080, "", true}, IdiomRow{1920, 1080, "phone", false},
                                           IdiomRow{390, 844, "tablet", true}, IdiomRow{0, 0, "", false}));

}  // namespace
}  // namespace zentaro::widgetui
