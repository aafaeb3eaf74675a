// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/TintedCopy.h"

#include <QPainter>

namespace zentaro::widgetui {
namespace {

// Rec. 709 weights, 0 to 255.
int lightnessOf(int red, int green, int blue) { return (2126 * red + 7152 * green + 722 * blue) / 10000; }

// Multiplies before dividing, so that small steps survive integer division: from 40 to 200, step 1
// of 4 gives 80. The caller must rule out 0 steps.
int between(int from, int to, int step, int steps) { return from + (to - from) * step / steps; }

}  // namespace

TintedCopy::TintedCopy(QQuickItem* parent) : QQuickPaintedItem(parent) {}

QRgb TintedCopy::tinted(QRgb colour, QColor tint, QColor surface) {
    const int lightness = lightnessOf(qRed(colour), qGreen(colour), qBlue(colour));
    const int surfaceLightness = lightnessOf(surface.red(), surface.green(), surface.blue());
    // With a surface of grey 55 and a tint of 255, 155, 55, a colour of lightness 155 is step 100
    // of 200 and becomes 155, 105, 55.
    if (lightness >= surfaceLightness) {
        const int steps = 255 - surfaceLightness;
        const int step = lightness - surfaceLightness;
        // On a white surface only white gets here, and the division in between() would be by 0.
        if (steps == 0) return qRgba(tint.red(), tint.green(), tint.blue(), qAlpha(colour));
        return qRgba(between(surface.red(), tint.red(), step, steps),
                     between(surface.green(), tint.green(), step, steps),
                     between(surface.blue(), tint.blue(), step, steps), qAlpha(colour));
    }
    // The surface is lighter than the colour here, so its lightness is at least 1 and the division
    // is defined.
    return qRgba(surface.red() * lightness / surfaceLightness, surface.green() * lightness / surfaceLightness,
                 surface.blue() * lightness / surfaceLightness, qAlpha(colour));
}

QImage TintedCopy::tinted(const QImage& picture, QColor tint, QColor surface) {
    // Tinting needs plain channels, not ones already multiplied by alpha; the premultiplied form
    // is restored at the end for drawing.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) line[x] = tinted(line[x], tint, surface);
    }
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TintedCopy::setImage(const QVariant& image) {
    // A variant without an image gives a null one, which empties the copy.
    source_ = image.value<QImage>();
    // Must precede the signal, since hasImage reads the tinted picture.
    retint();
    emit imageChanged();
}

void TintedCopy::setTint(const QColor& tint) {
    if (tint == tint_) return;
    tint_ = tint;
    retint();
    emit tintChanged();
}

void TintedCopy::setSurface(const QColor& surface) {
    if (surface == surface_) return;
    surface_ = surface;
    retint();
    emit tintChanged();
}

void TintedCopy::retint() {
    // Starts from the untouched source each time, so successive tints do not build on one another.
    tinted_ = source_.isNull() ? QImage() : tinted(source_, tint_, surface_);
    update();
}

void TintedCopy::paint(QPainter* painter) {
    if (tinted_.isNull()) return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(0, 0, width(), height()), tinted_);
}

}  // namespace zentaro::widgetui
