// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DeviceForm.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zentaro::app {
namespace {

struct Row {
    double screenWidth, screenHeight, windowWidth, windowHeight;
    std::string_view idiom;
    DeviceForm expected;
};

TEST(DeviceForm, TheDeviceFollowsTheScreenAndTheLayoutTheWindow) {
    const Row rows[] = {
        // A phone: the window fills its screen.
        {390, 844, 390, 844, "", {false, false}},
        // A monitor with a narrow window: a tablet whose window takes the phone form.
        {1920, 1080, 390, 844, "", {true, false}},
        {1920, 1080, 1200, 800, "", {true, true}},
        // A tablet's screen at the threshold, in either orientation.
        {600, 900, 600, 900, "", {true, true}},
        {900, 599, 900, 599, "", {false, false}},
        {1024, 768, 599, 768, "", {true, false}},
        // The idiom forces both.
        {1920, 1080, 1200, 800, "phone", {false, false}},
        {390, 844, 390, 844, "tablet", {true, true}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(deviceForm(row.screenWidth, row.screenHeight, row.windowWidth, row.windowHeight, row.idiom),
                  row.expected)
            << row.screenWidth << "x" << row.screenHeight << " " << row.windowWidth << "x" << row.windowHeight << " "
            << row.idiom;
    }
}

}  // namespace
}  // namespace zentaro::app
