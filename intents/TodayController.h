// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zentaro::intents {

// The panel's behaviour apart from its drawing: how large it is in each mode, what its top line says, and the
// reload of every widget when it is hidden (so that keys typed in it reach the placed widgets).
class TodayViewController {
public:
    enum class DisplayMode { compact, expanded };
    struct Size {
        double width = 0;
        double height = 0;
        friend bool operator==(const Size&, const Size&) = default;
    };

    // The hosted calculator: inset from the left and right edges, and of a fixed height.
    static constexpr double horizontalInset = 10;
    static constexpr double hostedHeight = 330;
    static constexpr double expandedHeight = 345;
    static constexpr DisplayMode largestAvailableDisplayMode = DisplayMode::expanded;

    explicit TodayViewController(std::function<void()> reloadAllTimelines)
        : reloadAllTimelines_(std::move(reloadAllTimelines)) {}

    // Expanded: the full width and 345 tall; compact: whatever the host offers at most.
    static Size preferredContentSize(DisplayMode mode, Size maximum);
    // The top line shows "Error" (in English, translated where it is shown) when the stored result is "Error",
    // and nothing otherwise.
    static std::string topLine(std::string_view storedResult);

    void viewWillDisappear() const {
        if (reloadAllTimelines_) reloadAllTimelines_();
    }

private:
    std::function<void()> reloadAllTimelines_;
};

}  // namespace zentaro::intents
