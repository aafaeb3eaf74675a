#include "intents/TodayController.h"

namespace zentaro::intents {

TodayViewController::Size TodayViewController::preferredContentSize(DisplayMode mode, Size maximum) {
    return {maximum.width, mode == DisplayMode::expanded ? expandedHeight : maximum.height};
}

std::string TodayViewController::topLine(std::string_view storedResult) {
    return storedResult == "Error" ? std::string("Error") : std::string();
}

}  // namespace zentaro::intents
