// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/ScreenFit.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zentaro::widgetui {
namespace {

// A rectangle in 64 bits: a stored position may be anywhere an int reaches, and adding a screen's origin or a
// size to it must not overflow.
struct Area {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
};

Area wide(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

std::int64_t overlapArea(const Area& a, const Area& b) {
    const std::int64_t left = std::max(a.x, b.x);
    const std::int64_t right = std::min(a.x + a.width, b.x + b.width);
    const std::int64_t top = std::max(a.y, b.y);
    const std::int64_t bottom = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || bottom <= top) return 0;
    return (right - left) * (bottom - top);
}

// Squared gap between two rectangles; 0 when they touch or overlap. In floating point, where the square of a
// gap of billions of pixels still compares right.
double squaredGap(const Area& a, const Area& b) {
    const auto dx = static_cast<double>(std::max({std::int64_t{0}, b.x - (a.x + a.width), a.x - (b.x + b.width)}));
    const auto dy = static_cast<double>(std::max({std::int64_t{0}, b.y - (a.y + a.height), a.y - (b.y + b.height)}));
    return dx * dx + dy * dy;
}

bool reachable(const Area& window, const Area& area) {
    const std::int64_t left = std::max(window.x, area.x);
    const std::int64_t right = std::min(window.x + window.width, area.x + area.width);
    const std::int64_t top = std::max(window.y, area.y);
    const std::int64_t bottom = std::min(window.y + window.height, area.y + area.height);
    return right - left >= std::min<std::int64_t>(reachableMargin, window.width) &&
           bottom - top >= std::min<std::int64_t>(reachableMargin, window.height);
}

const ScreenArea* nearestScreen(const Area& window, const std::vector<ScreenArea>& screens) {
    const ScreenArea* best = nullptr;
    std::int64_t bestOverlap = 0;
    double bestGap = 0;
    for (const ScreenArea& screen : screens) {
        const std::int64_t overlap = overlapArea(window, wide(screen.geometry));
        const double gap = squaredGap(window, wide(screen.geometry));
        if (!best || overlap > bestOverlap || (overlap == bestOverlap && gap < bestGap)) {
            best = &screen;
            bestOverlap = overlap;
            bestGap = gap;
        }
    }
    return best;
}

// Moves `window` by the least to lie within `area`; a window larger than the area keeps its top left inside.
Point clampedInto(const Area& window, const Rect& area) {
    const std::int64_t x =
        std::max<std::int64_t>(area.x, std::min(window.x, area.x + std::int64_t{area.width} - window.width));
    const std::int64_t y =
        std::max<std::int64_t>(area.y, std::min(window.y, area.y + std::int64_t{area.height} - window.height));
    return {static_cast<int>(x), static_cast<int>(y)};
}

// A place relative to a screen, kept within what a stored position can hold.
int offset(std::int64_t from, std::int64_t to) {
    return static_cast<int>(
        std::clamp<std::int64_t>(to - from, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

Point restoredTopLeft(const ScreenPosition& position, int width, int height, const std::vector<ScreenArea>& screens) {
    if (screens.empty()) return {position.x, position.y};
    const auto own = std::find_if(screens.begin(), screens.end(),
                                  [&](const ScreenArea& screen) { return screen.name == position.screen; });
    const ScreenArea& base = own != screens.end() ? *own : screens.front();
    const Area window{std::int64_t{base.geometry.x} + position.x, std::int64_t{base.geometry.y} + position.y, width,
                      height};
    for (const ScreenArea& screen : screens) {
        // Reachable on a screen means within an int of that screen's own place.
        if (reachable(window, wide(screen.available))) return {static_cast<int>(window.x), static_cast<int>(window.y)};
    }
    return clampedInto(window, nearestScreen(window, screens)->available);
}

ScreenPosition screenPositionOf(Point topLeft, int width, int height, const std::vector<ScreenArea>& screens) {
    const Area window{topLeft.x, topLeft.y, width, height};
    const ScreenArea* screen = nearestScreen(window, screens);
    if (!screen) return {std::string(), topLeft.x, topLeft.y};
    return {screen->name, offset(screen->geometry.x, topLeft.x), offset(screen->geometry.y, topLeft.y)};
}

}  // namespace zentaro::widgetui
