// SPDX-License-Identifier: GPL-3.0-or-later
#include "intents/TodayController.h"

#include "core/InterfaceText.h"

namespace zentaro::intents {

// Works out the panel's size and top line from the arguments alone.
TodayViewController::Size TodayViewController::preferredContentSize(DisplayMode mode, Size maximum) {
    return {maximum.width, mode == DisplayMode::expanded ? expandedHeight : maximum.height};
}

std::string TodayViewController::topLine(std::string_view storedResult) {
    // CalculationDisplay takes a non-empty line as its error state, so returning text for another
    // result would mark that one as failed.
    return storedResult == "Error" ? std::string(ZENTARO_INTERFACE_TEXT("Calculation", "Error")) : std::string();
}

}  // namespace zentaro::intents
