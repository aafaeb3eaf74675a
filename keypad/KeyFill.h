// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickPaintedItem>

namespace zentaro::keypad {

// A key's background: a rectangle with continuous rounded corners in a flat colour, or in accentGradient (accentLight
// at the top leading corner to accentDark at the bottom trailing corner) when the colour is the system orange.
class KeyFill : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool showsGradient READ showsGradient NOTIFY colorChanged)
public:
    explicit KeyFill(QQuickItem* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    qreal radius() const { return radius_; }
    void setRadius(qreal radius);
    bool showsGradient() const;

    void paint(QPainter* painter) override;

signals:
    void colorChanged();
    void radiusChanged();

private:
    QColor color_;
    qreal radius_ = 0;
};

}  // namespace zentaro::keypad
