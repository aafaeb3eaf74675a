// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/KeyFill.h"

#include "keypad/Accent.h"
#include "keypad/ContinuousCorners.h"

#include <QLinearGradient>
#include <QPainter>

namespace zentaro::keypad {

// Paints a key's background and asks for a repaint when its colour or radius really changes;
// setting an equal value neither signals nor repaints.
KeyFill::KeyFill(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void KeyFill::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    // Also the signal for showsGradient, which is worked out from the colour.
    emit colorChanged();
    update();
}

void KeyFill::setRadius(qreal radius) {
    // The comparison is relative, so a stored radius of 0 matches only 0 and even a tiny radius
    // replaces it.
    if (qFuzzyCompare(radius, radius_)) return;
    radius_ = radius;
    emit radiusChanged();
    update();
}

bool KeyFill::showsGradient() const { return Accent::isEqualsMarker(color_); }

void KeyFill::paint(QPainter* painter) {
    const QRectF bounds(0, 0, width(), height());
    const QPainterPath shape = continuousRoundedRect(bounds, radius_);
    painter->setRenderHint(QPainter::Antialiasing);
    // Here the colour only selects the gradient and is not itself painted.
    if (showsGradient()) {
        QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
        gradient.setColorAt(0, Accent::accentLight());
        gradient.setColorAt(1, Accent::accentDark());
        painter->fillPath(shape, gradient);
    } else {
        painter->fillPath(shape, color_);
    }
}

}  // namespace zentaro::keypad
