// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainterPath>
#include <QRectF>

namespace zentaro::keypad {

// A rounded rectangle with continuous corners: each corner's curvature grows from the straight edge instead
// of starting as a circle's arc at once, so the corner reads smooth rather than stamped on. A corner reaches
// about 1.53 × `radius` along each edge; the radius shrinks to fit a small rectangle.
QPainterPath continuousRoundedRect(const QRectF& bounds, qreal radius);

}  // namespace zentaro::keypad
