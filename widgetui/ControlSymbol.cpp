// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/ControlSymbol.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace zentaro::widgetui {
namespace {

// Draws a control's icon by name, as a filled circle with its glyph erased from it, or as a ring
// when the name is unknown. The name is first reduced to a glyph, and that one reduction decides
// both whether the symbol is known and what is cut out. A new name or colour asks for a repaint,
// and painting builds the symbol in an image at device resolution before placing it in the item.
// The shapes are fractions of the circle's radius around (0, 0), so they scale with it.
const QString circleFill = QStringLiteral(".circle.fill");

// The glyph inside "X.circle.fill"; empty for names of another shape.
QString circleGlyph(const QString& name) {
    // The two custom names must be tested before the suffix: they end in it too, and cutting it
    // off would leave "custom.percent", which is no known glyph.
    if (name == QLatin1String("custom.percent.circle.fill")) return QStringLiteral("percent");
    if (name == QLatin1String("custom.delete.left.circle.fill")) return QStringLiteral("delete.left");
    if (name == QLatin1String("comma") || name == QLatin1String("dot")) return name;
    if (!name.endsWith(circleFill)) return {};
    // "plus.circle.fill" becomes "plus". The bare suffix leaves an empty glyph, which counts as
    // unknown.
    return name.left(name.size() - circleFill.size());
}

bool isCharacterGlyph(const QString& glyph) {
    // The length is tested first, so at(0) is not reached on an empty glyph.
    return glyph.size() == 1 && (glyph.at(0).isDigit() || glyph == QLatin1String("c") || glyph == QLatin1String("r") ||
                                 glyph == QLatin1String("e"));
}

// Keep this in step with the branches of cutGlyph(): a name listed here without a branch would
// count as known but draw a plain disc.
const QStringList shapeGlyphs = {QStringLiteral("divide"),  QStringLiteral("multiply"),    QStringLiteral("minus"),
                                 QStringLiteral("plus"),    QStringLiteral("plusminus"),   QStringLiteral("equal"),
                                 QStringLiteral("percent"), QStringLiteral("delete.left"), QStringLiteral("comma"),
                                 QStringLiteral("dot")};

// Cuts the glyph out of the filled circle of radius r around (0, 0).
void cutGlyph(QPainter& painter, const QString& glyph, qreal r) {
    // This mode erases what is painted over, whatever the colour, so the black of pen and brush is
    // never seen. It needs a target with an alpha channel.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    const qreal stroke = r * 0.17;
    painter.setPen(QPen(Qt::black, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::black);
    auto bar = [&](qreal x1, qreal y1, qreal x2, qreal y2) { painter.drawLine(QPointF(x1, y1), QPointF(x2, y2)); };
    auto dot = [&](qreal x, qreal y, qreal radius) {
        // An outline would make the dot larger by half the pen's width. The full-width pen is set
        // again afterwards for later bars, replacing whatever pen the caller had chosen.
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(x, y), radius, radius);
        painter.setPen(QPen(Qt::black, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    };
    const qreal arm = r * 0.46;
    if (isCharacterGlyph(glyph)) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        // A font's pixel size must be above zero, so a tiny circle still gets 1. A radius of 48
        // gives 60.
        font.setPixelSize(std::max(1, static_cast<int>(r * 1.25)));
        QPainterPath path;
        // Letters are drawn as capitals, so "c" shows as C; digits have no other case and stay as
        // they are.
        path.addText(0, 0, font, glyph.toUpper() == glyph ? glyph : glyph.toUpper());
        const QRectF bounds = path.boundingRect();
        painter.setPen(Qt::NoPen);
        // addText() puts the baseline at the origin. Moving the outline by the centre of its own
        // bounds centres the visible shape instead.
        painter.drawPath(path.translated(-bounds.center()));
    } else if (glyph == QLatin1String("divide")) {
        bar(-arm, 0, arm, 0);
        dot(0, -r * 0.42, r * 0.12);
        dot(0, r * 0.42, r * 0.12);
    } else if (glyph == QLatin1String("multiply")) {
        const qreal d = arm * 0.78;
        bar(-d, -d, d, d);
        bar(-d, d, d, -d);
    } else if (glyph == QLatin1String("minus")) {
        bar(-arm, 0, arm, 0);
    } else if (glyph == QLatin1String("plus")) {
        bar(-arm, 0, arm, 0);
        bar(0, -arm, 0, arm);
    } else if (glyph == QLatin1String("plusminus")) {
        const qreal small = r * 0.34;
        // The plus sits above the middle to make room for the lower bar: its upright ends at -0.14
        // + 0.34 = 0.20 of the radius, and the bar lies at 0.46.
        const qreal top = -r * 0.14;
        bar(-small, top, small, top);
        bar(0, top - small, 0, top + small);
        bar(-small, r * 0.46, small, r * 0.46);
    } else if (glyph == QLatin1String("equal")) {
        bar(-arm, -r * 0.2, arm, -r * 0.2);
        bar(-arm, r * 0.2, arm, r * 0.2);
    } else if (glyph == QLatin1String("percent")) {
        // The thinner pen is for the slash alone, which must come before the dots because dot()
        // sets the full-width pen again.
        painter.setPen(QPen(Qt::black, stroke * 0.85, Qt::SolidLine, Qt::RoundCap));
        bar(r * 0.36, -r * 0.46, -r * 0.36, r * 0.46);
        dot(-r * 0.3, -r * 0.3, r * 0.15);
        dot(r * 0.3, r * 0.3, r * 0.15);
    } else if (glyph == QLatin1String("delete.left")) {
        // A key with a point to the left, and a cross drawn back in the circle's colour.
        QPainterPath key;
        key.moveTo(-r * 0.62, 0);
        key.lineTo(-r * 0.24, -r * 0.38);
        key.lineTo(r * 0.56, -r * 0.38);
        key.lineTo(r * 0.56, r * 0.38);
        key.lineTo(-r * 0.24, r * 0.38);
        key.closeSubpath();
        painter.setPen(QPen(Qt::black, stroke * 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(key);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // paint() stores the symbol's colour as the painter's background, and the cross takes it
        // from there. In the erasing mode it would vanish into the key already cut out.
        painter.setPen(QPen(painter.background().color(), stroke * 0.7, Qt::SolidLine, Qt::RoundCap));
        // The middle of the key's straight part, which runs from -0.24 to 0.56 of the radius.
        const qreal x = r * 0.16;
        const qreal d = r * 0.17;
        bar(x - d, -d, x + d, d);
        bar(x - d, d, x + d, -d);
    } else if (glyph == QLatin1String("dot")) {
        dot(0, 0, r * 0.17);
    } else if (glyph == QLatin1String("comma")) {
        dot(0, -r * 0.04, r * 0.17);
        // Set after dot(), which would otherwise replace it with the full-width pen.
        painter.setPen(QPen(Qt::black, r * 0.13, Qt::SolidLine, Qt::RoundCap));
        QPainterPath tail;
        tail.moveTo(r * 0.12, 0);
        tail.quadTo(r * 0.12, r * 0.3, -r * 0.1, r * 0.4);
        // With a brush the open curve would be filled as if its ends were joined.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tail);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace

ControlSymbol::ControlSymbol(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

bool ControlSymbol::isKnown(const QString& name) {
    const QString glyph = circleGlyph(name);
    return isCharacterGlyph(glyph) || shapeGlyphs.contains(glyph);
}

void ControlSymbol::setName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    // Also announces known, which is derived from the name and shares this signal.
    emit nameChanged();
    update();
}

void ControlSymbol::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    emit colorChanged();
    update();
}

void ControlSymbol::paint(QPainter* painter) {
    const qreal side = std::min(width(), height());
    if (side <= 0) return;
    const qreal scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounded up so that the image is not coarser than the screen: a side of 25 at a scale of 1.5
    // gives 38 pixels.
    const int pixels = std::max(1, static_cast<int>(std::ceil(side * scale)));
    // The glyph is cut out of the circle in an image of its own, so that what lies behind shows through.
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // Lives in a block of its own, so drawing into the image is finished before the image is
        // used below.
        QPainter draw(&image);
        draw.setRenderHint(QPainter::Antialiasing);
        draw.setBackground(color_);
        // Leaves a small margin for the smoothed rim: an image of 100 pixels has a radius of 48,
        // with 2 pixels free on each side.
        const qreal r = pixels / 2.0 * 0.96;
        draw.translate(pixels / 2.0, pixels / 2.0);
        if (known()) {
            draw.setPen(Qt::NoPen);
            draw.setBrush(color_);
            draw.drawEllipse(QPointF(0, 0), r, r);
            cutGlyph(draw, circleGlyph(name_), r);
        } else {
            draw.setPen(QPen(color_, r * 0.1));
            draw.setBrush(Qt::NoBrush);
            // Half of the pen lies outside its path, so the ring ends at 0.94 + 0.05 = 0.99 of the
            // radius, within the size of the filled circle.
            draw.drawEllipse(QPointF(0, 0), r * 0.94, r * 0.94);
        }
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Keeps the symbol square and centred: in an item of 40 by 30 it is 30 wide and starts at x =
    // 5.
    painter->drawImage(QRectF((width() - side) / 2, (height() - side) / 2, side, side), image);
}

}  // namespace zentaro::widgetui
