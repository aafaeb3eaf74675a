// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/Accent.h"

namespace zentaro::keypad {

QColor toQColor(const Rgba& color) {
    return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
                            static_cast<float>(color.blue), static_cast<float>(color.opacity));
}

Rgba toRgba(const QColor& color) {
    const QColor rgb = color.toRgb();
    return {rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF()};
}

bool Accent::isEqualsMarker(const QColor& color) {
    // Compared in 8-bit channels, the precision QML colours carry.
    return color.isValid() && color.toRgb().rgba() == systemOrange().rgba();
}

}  // namespace zentaro::keypad
