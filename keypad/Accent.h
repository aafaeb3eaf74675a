#pragma once

#include "keypad/EquationHighlighter.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zentaro::keypad {

// The accent palette every surface shares.
namespace palette {
inline constexpr Rgba accentLight{1.0, 0.58039, 0.0, 1.0};
inline constexpr Rgba accentDark{1.0, 0.39216, 0.0, 1.0};
// The operators of an expression line.
inline constexpr Rgba operatorColor{1.0, 0.58039, 0.0, 0.9};
// The standard orange system colour. Hosts pass it as the "=" colour to ask for accentGradient instead
// of a flat fill; it is compared by value.
inline constexpr Rgba systemOrange{1.0, 0.58431, 0.0, 1.0};
}  // namespace palette

QColor toQColor(const Rgba& color);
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
    static QColor systemOrange() { return toQColor(palette::systemOrange); }

    // Whether a key of this colour is painted with accentGradient.
    Q_INVOKABLE static bool isEqualsMarker(const QColor& color);
};

}  // namespace zentaro::keypad
