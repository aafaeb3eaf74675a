#include "widgetui/ScreenFit.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zentaro::widgetui {
namespace {

std::int64_t overlapArea(const Rect& a, const Rect& b) {
    const int left = std::max(a.x, b.x);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int top = std::max(a.y, b.y);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || bottom <= top) return 0;
    return static_cast<std::int64_t>(right - left) * (bottom - top);
}

// Squared gap between two rectangles; 0 when they touch or overlap.
std::int64_t squaredGap(const Rect& a, const Rect& b) {
    const std::int64_t dx = std::max({0, b.x - (a.x + a.width), a.x - (b.x + b.width)});
    const std::int64_t dy = std::max({0, b.y - (a.y + a.height), a.y - (b.y + b.height)});
    return dx * dx + dy * dy;
}

bool reachable(const Rect& window, const Rect& area) {
    const int left = std::max(window.x, area.x);
    const int right = std::min(window.x + window.width, area.x + area.width);
    const int top = std::max(window.y, area.y);
    const int bottom = std::min(window.y + window.height, area.y + area.height);
    return right - left >= std::min(reachableMargin, window.width) &&
           bottom - top >= std::min(reachableMargin, window.height);
}

const ScreenArea* nearestScreen(const Rect& window, const std::vector<ScreenArea>& screens) {
    const ScreenArea* best = nullptr;
    std::int64_t bestOverlap = 0;
    std::int64_t bestGap = std::numeric_limits<std::int64_t>::max();
    for (const ScreenArea& screen : screens) {
        const std::int64_t overlap = overlapArea(window, screen.geometry);
        const std::int64_t gap = squaredGap(window, screen.geometry);
        if (!best || overlap > bestOverlap || (overlap == bestOverlap && gap < bestGap)) {
            best = &screen;
            bestOverlap = overlap;
            bestGap = gap;
        }
    }
    return best;
}

// Moves `window` by the least to lie within `area`; a window larger than the area keeps its top left inside.
Point clampedInto(const Rect& window, const Rect& area) {
    const int x = std::max(area.x, std::min(window.x, area.x + area.width - window.width));
    const int y = std::max(area.y, std::min(window.y, area.y + area.height - window.height));
    return {x, y};
}

}  // namespace

Point restoredTopLeft(const ScreenPosition& position, int width, int height, const std::vector<ScreenArea>& screens) {
    if (screens.empty()) return {position.x, position.y};
    const auto own = std::find_if(screens.begin(), screens.end(),
                                  [&](const ScreenArea& screen) { return screen.name == position.screen; });
    const ScreenArea& base = own != screens.end() ? *own : screens.front();
    const Rect window{base.geometry.x + position.x, base.geometry.y + position.y, width, height};
    for (const ScreenArea& screen : screens) {
        if (reachable(window, screen.available)) return {window.x, window.y};
    }
    return clampedInto(window, nearestScreen(window, screens)->available);
}

ScreenPosition screenPositionOf(Point topLeft, int width, int height, const std::vector<ScreenArea>& screens) {
    const Rect window{topLeft.x, topLeft.y, width, height};
    const ScreenArea* screen = nearestScreen(window, screens);
    if (!screen) return {std::string(), topLeft.x, topLeft.y};
    return {screen->name, topLeft.x - screen->geometry.x, topLeft.y - screen->geometry.y};
}

}  // namespace zentaro::widgetui
