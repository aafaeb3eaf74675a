// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KeySizeTables.h"

#include <algorithm>

namespace zentaro::app {

KeySizes phoneKeySizes(double screenHeight) {
    if (screenHeight >= 926) return {19, 68.5, 20, 33, 50};
    if (screenHeight == 844) return {17, 65, 20, 31, 50};
    if (screenHeight >= 812) return {14.85, 65, 19, 31, 50};
    return {10, 55, 17, 30, 40};
}

TabletLayout tabletLayout(double areaWidth, double areaHeight) {
    // Beside the history: the padding of 20 on both sides, the gap of 40 before the divider line of 1, the gap
    // of 50 after it, and the calculator, as wide as the area is high less 40.
    const double historyWidth = areaWidth - (20 + 40 + 1 + 50 + 20) - (areaHeight - 40);
    return (areaWidth > areaHeight && historyWidth >= minimumSideHistoryWidth) ? TabletLayout::landscapeSideBySide
                                                                               : TabletLayout::portrait;
}

KeySizes tabletKeySizes(TabletLayout layout, double availableHeight, double screenHeight, bool sharesScreen,
                        bool screenIsWiderThanTall) {
    const double followingHeight = std::max(0.0, (availableHeight * 0.5 - 20) / 5);
    double buttonHeight = 80;
    if (layout == TabletLayout::landscapeSideBySide || (sharesScreen && screenIsWiderThanTall)) {
        buttonHeight = followingHeight;
    } else if (screenHeight >= 1366) {
        buttonHeight = 90;
    }
    return {25, buttonHeight, 22, 35, 50};
}

}  // namespace zentaro::app
