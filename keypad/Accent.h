// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypad/EquationHighlighter.h"
#include "keypad/Palette.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

namespace zentaro::keypad {

// Gives QML the palette's colours as constant properties and converts between the palette's Rgba
// and QColor. The getters all go through toQColor, so QML and C++ share one definition of each
// colour.
QColor toQColor(const Rgba& color);
// Converts to RGB first; the channels come back as fractions, not as 0 to 255.
Rgba toRgba(const QColor& color);

// The palette for QML: `Accent.accentLight`, `Accent.systemOrange`, ...
class Accent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor accentLight READ accentLight CONSTANT)
    Q_PROPERTY(QColor accentDark READ accentDark CONSTANT)
    Q_PROPERTY(QColor operatorColor READ operatorColor CONSTANT)
    Q_PROPERTY(QColor systemOrange READ systemOrange CONSTANT)
public:
    using QObject::QObject;

    static QColor accentLight() { return toQColor(palette::accentLight); }
    static QColor accentDark() { return toQColor(palette::accentDark); }
    static QColor operatorColor() { return toQColor(palette::operatorColor); }
    // isEqualsMarker compares with this colour, opacity included, so changing it changes which
    // keys get the gradient.
    static QColor systemOrange() { return toQColor(palette::systemOrange); }

    // Whether a key of this colour is painted with accentGradient.
    Q_INVOKABLE static bool isEqualsMarker(const QColor& color);
};

}  // namespace zentaro::keypad
