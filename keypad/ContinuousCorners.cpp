// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/ContinuousCorners.h"

#include <QPointF>

#include <algorithm>

namespace zentaro::keypad {
namespace {

// One corner as three cubic curves, in units of the radius: `along` back along the edge that leads into the
// corner and `across` along the edge that leaves it. The curve is its own mirror image across the diagonal.
constexpr qreal reach = 1.52866483;
struct Point {
    qreal along;
    qreal across;
};
constexpr Point cornerCurve[] = {
    {1.08849323, 0.0},        {0.86840689, 0.0},        {0.63149399, 0.07491100},
    {0.37282392, 0.16905899}, {0.16906013, 0.37282401}, {0.07491100, 0.63149399},
    {0.0, 0.86840689},        {0.0, 1.08849323},        {0.0, reach},
};

void addCorner(QPainterPath& path, QPointF corner, QPointF backAlong, QPointF forward, qreal radius) {
    const auto at = [&](const Point& p) {
        return corner + backAlong * (p.along * radius) + forward * (p.across * radius);
    };
    for (int i = 0; i < 9; i += 3) path.cubicTo(at(cornerCurve[i]), at(cornerCurve[i + 1]), at(cornerCurve[i + 2]));
}

}  // namespace

QPainterPath continuousRoundedRect(const QRectF& bounds, qreal radius) {
    QPainterPath path;
    const qreal r = std::clamp(radius, qreal(0), std::min(bounds.width(), bounds.height()) / 2 / reach);
    if (r <= 0) {
        path.addRect(bounds);
        return path;
    }
    const QPointF right(1, 0), left(-1, 0), down(0, 1), up(0, -1);
    path.moveTo(bounds.left() + reach * r, bounds.top());
    path.lineTo(bounds.right() - reach * r, bounds.top());
    addCorner(path, bounds.topRight(), left, down, r);
    path.lineTo(bounds.right(), bounds.bottom() - reach * r);
    addCorner(path, bounds.bottomRight(), up, left, r);
    path.lineTo(bounds.left() + reach * r, bounds.bottom());
    addCorner(path, bounds.bottomLeft(), right, up, r);
    path.lineTo(bounds.left(), bounds.top() + reach * r);
    addCorner(path, bounds.topLeft(), down, right, r);
    path.closeSubpath();
    return path;
}

}  // namespace zentaro::keypad
