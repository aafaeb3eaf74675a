// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace zentaro::app {

// What the app is on this screen and in this window.
struct DeviceForm {
    // The device: which widget sizes exist, whether StandBy and haptics do, which instruction pages show.
    bool tabletDevice;
    // The layout of the window: the tablet form (history above or beside the calculator, page-sized
    // sheets) or the phone form.
    bool tabletForm;

    friend bool operator==(const DeviceForm&, const DeviceForm&) = default;
};

// The device follows the screen and the layout form the window, each a tablet when its shorter side reaches
// tabletShorterSide; `idiom` ("phone", "tablet") forces both.
DeviceForm deviceForm(double screenWidth, double screenHeight, double windowWidth, double windowHeight,
                      std::string_view idiom);

}  // namespace zentaro::app
