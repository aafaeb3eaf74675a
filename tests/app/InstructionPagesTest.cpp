// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstructionPages.h"
#include "app/LinkRouting.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zentaro::app {
namespace {

using Page = InstructionPage;

const InstructionOption home{"Home", "house.fill", Page::iPhoneHomeScreen};
const InstructionOption standBy{"StandBy", "square.and.at.rectangle.fill", Page::iPhoneStandbyMode};
const InstructionOption phoneControls{"Control Center", "square.text.square.fill", Page::iPhoneControlCenter};
// Same text and image as the phone's option but another page, so a mix-up of devices shows only in
// the page.
const InstructionOption tabletHome{"Home", "house.fill", Page::iPadHomeScreen};
const InstructionOption tabletControls{"Control Center", "square.text.square.fill", Page::iPadControlCenter};

// The last value is the position of the page among the device's options. Home comes first on
// phones and tablets alike, so both use this row.
const HelpInstallRow homeRow{"house.fill", "Home Screen Widgets", 0};
const HelpInstallRow standByRow{"square.and.at.rectangle.fill", "StandBy Widgets", 1};

// One device and version with what both functions must give for it. The two lists belong together,
// as the rows point into the options by position.
struct DeviceRow {
    bool tablet;
    int version;
    std::vector<InstructionOption> options;
    std::vector<HelpInstallRow> installRows;
};

void PrintTo(const DeviceRow& row, std::ostream* out) {
    *out << (row.tablet ? "tablet" : "phone") << " v" << row.version;
}

class PagesPerDevice : public ::testing::TestWithParam<DeviceRow> {};

TEST_P(PagesPerDevice, OffersThePagesOfItsDeviceAndVersion) {
    EXPECT_EQ(instructionOptions(GetParam().tablet, GetParam().version), GetParam().options);
}

// Besides the exact rows, this checks that the positions in them agree with the options for the
// same device and version, so reordering one list without the other fails.
TEST_P(PagesPerDevice, HelpRowsOpenTheirPage) {
    const auto rows = helpInstallRows(GetParam().tablet, GetParam().version);
    EXPECT_EQ(rows, GetParam().installRows);
    const auto options = instructionOptions(GetParam().tablet, GetParam().version);
    for (const HelpInstallRow& row : rows) {
        // Guards the indexing in the two checks below.
        ASSERT_LT(row.selectedIndex, static_cast<int>(options.size())) << row.buttonText;
        // Each row opens the page it names: "Home Screen Widgets" the home page, and so on.
        EXPECT_TRUE(row.buttonText.starts_with(options[static_cast<std::size_t>(row.selectedIndex)].text))
            << row.buttonText;
        EXPECT_EQ(row.imageName, options[static_cast<std::size_t>(row.selectedIndex)].image);
    }
}

// Version 17 has no Control Center page and 18 does, so the pair pins the threshold, and 26 shows
// that it holds for later versions. Tablets have no StandBy page, which puts Control Center at
// position 1 there and at 2 on phones. Version 0 still offers the home page.
INSTANTIATE_TEST_SUITE_P(
    Devices, PagesPerDevice,
    ::testing::Values(DeviceRow{false,
                                18,
                                {home, standBy, phoneControls},
                                {homeRow, standByRow, {"square.text.square.fill", "Control Center Widgets", 2}}},
                      DeviceRow{false,
                                26,
                                {home, standBy, phoneControls},
                                {homeRow, standByRow, {"square.text.square.fill", "Control Center Widgets", 2}}},
                      DeviceRow{false, 17, {home, standBy}, {homeRow, standByRow}},
                      DeviceRow{true,
                                18,
                                {tabletHome, tabletControls},
                                {homeRow, {"square.text.square.fill", "Control Center Widgets", 1}}},
                      DeviceRow{true, 17, {tabletHome}, {homeRow}}, DeviceRow{true, 0, {tabletHome}, {homeRow}}));

// The index function and the link routing must agree with the option list. A change in the order
// of the options would otherwise make the link open another page.
TEST(ControlCenterPage, IsWhereTheControlCenterLinkLeads) {
    for (const bool tablet : {false, true}) {
        // The index depends on the device alone, so the options are taken for version 18, where
        // the page exists. With version 17 a phone has two options, and index 2 would lie past the
        // end.
        const int index = controlCenterIndex(tablet);
        const auto options = instructionOptions(tablet, 18);
        ASSERT_LT(index, static_cast<int>(options.size()));
        EXPECT_EQ(options[static_cast<std::size_t>(index)].text, "Control Center");
        EXPECT_EQ(routeLink(QUrl(QStringLiteral("vobrel:///UL/Zentaro/Control-Center")), 18, tablet).instructionsIndex,
                  index);
    }
}

}  // namespace
}  // namespace zentaro::app
