// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/SymbolIcon.h"

#include "keypad/SymbolNames.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QtMath>

#include <algorithm>

namespace zentaro::keypad {

// Draws a named symbol in one colour, in the largest square centred in the item. paint() first
// tries paintThemeIcon, which recolours the icon theme's picture; if that returns false,
// paintFallback draws the shape itself, with sizes that are fractions of the square's side. The
// free function keypad::themeIconName picks the theme icon from the symbol and the current theme's
// name. A new name or colour schedules a repaint.
SymbolIcon::SymbolIcon(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

QString SymbolIcon::themeIconName(const QString& symbolName) {
    const QByteArray symbol = symbolName.toUtf8();
    const QByteArray theme = QIcon::themeName().toUtf8();
    // The views point into the two byte arrays above, which must outlive the call. The qualified
    // name reaches the free function; unqualified it would be this member.
    const std::string_view icon = keypad::themeIconName({symbol.constData(), static_cast<size_t>(symbol.size())},
                                                        {theme.constData(), static_cast<size_t>(theme.size())});
    return QString::fromUtf8(icon.data(), static_cast<qsizetype>(icon.size()));
}

void SymbolIcon::readIconTheme() {
    // Any lookup reads the whole theme; this one is also the first symbol most windows draw.
    const QString gear = themeIconName(QStringLiteral("gearshape"));
    // Only the lookup matters, so its result is dropped. The fixed name stands in where the theme
    // has no fitting gear, since an empty name might not make the theme be read.
    QIcon::hasThemeIcon(gear.isEmpty() ? QStringLiteral("emblem-system") : gear);
}

QString SymbolIcon::drawnThemeIcon() const {
    const QString themeName = themeIconName(name_);
    // A mapped name is not enough: the theme in use may lack that icon.
    return !themeName.isEmpty() && QIcon::hasThemeIcon(themeName) ? themeName : QString();
}

void SymbolIcon::setName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    // Also tells bindings to drawnThemeIcon, which is worked out from name_ at each read.
    emit nameChanged();
    update();
}

void SymbolIcon::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    emit colorChanged();
    update();
}

void SymbolIcon::paint(QPainter* painter) {
    const qreal side = std::min(width(), height());
    // An item of 40 by 24 gives a side of 24 and a box starting at (8, 0).
    const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
    painter->setRenderHint(QPainter::Antialiasing);
    if (!paintThemeIcon(painter, box)) paintFallback(painter, box);
}

bool SymbolIcon::paintThemeIcon(QPainter* painter, const QRectF& box) {
    const QString themeName = drawnThemeIcon();
    if (themeName.isEmpty()) return false;
    // Asks for device pixels so the icon stays sharp: a box of 16 at a ratio of 1.5 needs 24. An
    // item outside a window has no ratio to ask for and uses 1.
    const qreal scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = (box.size() * scale).toSize();
    QImage image = QIcon::fromTheme(themeName).pixmap(pixels).toImage();
    if (image.isNull()) return false;
    // Symbolic icons are shapes: keep their alpha, take our colour.
    QPainter tint(&image);
    // SourceIn paints the colour only as far as the image is opaque, so clear pixels stay clear
    // and soft edges stay soft.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(image.rect(), color_);
    // The image has to be released by its own painter before it is drawn below.
    tint.end();
    painter->drawImage(box, image);
    return true;
}

void SymbolIcon::paintFallback(QPainter* painter, const QRectF& box) {
    const qreal side = box.width();
    const QPointF centre = box.center();
    // Scales with the symbol but stays at least one unit wide: a side of 20 gives 1.8, a side of
    // 10 gives 1 instead of 0.9.
    QPen pen(color_, std::max(1.0, side * 0.09), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // Leaves room for half the pen outside the circle: 0.42 + 0.045 of the side stays under one
    // half.
    const qreal radius = side * 0.42;
    if (name_ == QLatin1String("gearshape")) {
        // Eight teeth around a ring with a hole.
        QPainterPath gear;
        const int teeth = 8;
        // Sixteen steps of 22.5 degrees: even ones are the tips of teeth at the full radius, odd
        // ones the gaps at 0.78 of it.
        for (int i = 0; i < teeth * 2; ++i) {
            const qreal angle = M_PI * i / teeth;
            const qreal outer = (i % 2 == 0) ? radius : radius * 0.78;
            // About 8.7 degrees to each side, so a tip or gap spans some 17.3 of its 22.5 degrees
            // and the rest becomes the slanted flank.
            const qreal halfWidth = M_PI / (teeth * 2.6);
            const QPointF a(centre.x() + outer * qCos(angle - halfWidth), centre.y() + outer * qSin(angle - halfWidth));
            const QPointF b(centre.x() + outer * qCos(angle + halfWidth), centre.y() + outer * qSin(angle + halfWidth));
            if (i == 0)
                gear.moveTo(a);
            else
                gear.lineTo(a);
            gear.lineTo(b);
        }
        gear.closeSubpath();
        gear.addEllipse(centre, radius * 0.32, radius * 0.32);
        // Makes the inner circle a hole, whichever way round the two outlines run.
        gear.setFillRule(Qt::OddEvenFill);
        painter->setPen(Qt::NoPen);
        painter->setBrush(color_);
        painter->drawPath(gear);
    } else if (name_ == QLatin1String("clock")) {
        painter->drawEllipse(centre, radius, radius);
        // y grows downwards, so this hand points up and the shorter one right, at three o'clock.
        painter->drawLine(centre, QPointF(centre.x(), centre.y() - radius * 0.6));
        painter->drawLine(centre, QPointF(centre.x() + radius * 0.45, centre.y()));
    } else if (name_ == QLatin1String("questionmark.circle")) {
        painter->drawEllipse(centre, radius, radius);
        QFont font = painter->font();
        // Set in pixels rather than points, so the mark grows with the ring.
        font.setPixelSize(static_cast<int>(side * 0.55));
        font.setBold(true);
        painter->setFont(font);
        painter->drawText(box, Qt::AlignCenter, QStringLiteral("?"));
    } else if (name_ == QLatin1String("xmark")) {
        const qreal arm = side * 0.3;
        painter->drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
        painter->drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
    } else if (name_ == QLatin1String("xmark.circle.fill")) {
        // A disc with the x cut out of it.
        QPainterPath disc;
        disc.addEllipse(centre, radius, radius);
        QPainterPath cross;
        const qreal arm = radius * 0.42;
        cross.moveTo(centre + QPointF(-arm, -arm));
        cross.lineTo(centre + QPointF(arm, arm));
        cross.moveTo(centre + QPointF(-arm, arm));
        cross.lineTo(centre + QPointF(arm, -arm));
        QPainterPathStroker stroker;
        stroker.setWidth(std::max(1.0, side * 0.1));
        stroker.setCapStyle(Qt::RoundCap);
        painter->setPen(Qt::NoPen);
        painter->setBrush(color_);
        // The cross is stroked into an outline first, because subtracted() works on areas and bare
        // lines enclose none. What lies behind the item shows through the cut.
        painter->drawPath(disc.subtracted(stroker.createStroke(cross)));
    } else if (name_ == QLatin1String("doc.on.doc")) {
        // Two sheets, the front one lower right.
        const qreal page = side * 0.56;
        const qreal corner = side * 0.1;
        const QRectF front(box.right() - side * 0.12 - page, box.bottom() - side * 0.08 - page, page, page * 1.08);
        // Moves the sheet up by its extra height, so that its bottom edge lies 0.08 of the side
        // above the box's.
        painter->drawRoundedRect(front.adjusted(0, -page * 0.08, 0, -page * 0.08), corner, corner);
        QPainterPath back;
        const QRectF behind = front.translated(-side * 0.2, -side * 0.2).adjusted(0, -page * 0.08, 0, -page * 0.08);
        // The back sheet is an open line that stops where the front one covers it, as neither is
        // filled. In a box of side 100 it starts at x 31.6, beside the front's left edge at 32,
        // and ends at y 32.7, near the front's top at 31.5.
        back.moveTo(behind.left() + behind.width() * 0.35, behind.bottom());
        back.lineTo(behind.left() + corner, behind.bottom());
        back.quadTo(behind.bottomLeft(), QPointF(behind.left(), behind.bottom() - corner));
        back.lineTo(behind.left(), behind.top() + corner);
        back.quadTo(behind.topLeft(), QPointF(behind.left() + corner, behind.top()));
        back.lineTo(behind.right() - corner, behind.top());
        back.quadTo(behind.topRight(), QPointF(behind.right(), behind.top() + corner));
        back.lineTo(behind.right(), behind.top() + behind.height() * 0.35);
        painter->drawPath(back);
    } else if (name_ == QLatin1String("doc.on.clipboard")) {
        // A board with its clip on the top edge.
        const QRectF board(centre.x() - side * 0.3, centre.y() - side * 0.33, side * 0.6, side * 0.74);
        painter->drawRoundedRect(board, side * 0.09, side * 0.09);
        const QRectF clip(centre.x() - side * 0.14, board.top() - side * 0.06, side * 0.28, side * 0.14);
        // Set only after the board is drawn, so the board stays an outline and the clip is solid.
        painter->setBrush(color_);
        painter->drawRoundedRect(clip, side * 0.04, side * 0.04);
    } else if (name_ == QLatin1String("doc.badge.plus")) {
        // A sheet with a folded corner and a plus at its lower right.
        const qreal left = centre.x() - side * 0.32;
        const qreal top = centre.y() - side * 0.4;
        const qreal right = centre.x() + side * 0.26;
        const qreal bottom = centre.y() + side * 0.4;
        const qreal fold = side * 0.18;
        QPainterPath sheet;
        // Open at the lower right to leave room for the plus: at side 100 the bottom edge starts
        // 5.9 left of the centre, and the plus begins 6 right of it.
        sheet.moveTo(left + (right - left) * 0.45, bottom);
        sheet.lineTo(left, bottom);
        sheet.lineTo(left, top);
        sheet.lineTo(right - fold, top);
        sheet.lineTo(right, top + fold);
        sheet.lineTo(right, centre.y() - side * 0.02);
        painter->drawPath(sheet);
        const QPointF badge(centre.x() + side * 0.22, centre.y() + side * 0.26);
        const qreal arm = side * 0.16;
        painter->drawLine(badge - QPointF(arm, 0), badge + QPointF(arm, 0));
        painter->drawLine(badge - QPointF(0, arm), badge + QPointF(0, arm));
    } else {
        // Any other name gets a small ring, so an unknown symbol is still visible.
        painter->drawEllipse(centre, radius * 0.5, radius * 0.5);
    }
}

}  // namespace zentaro::keypad
