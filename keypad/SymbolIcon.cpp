#include "keypad/SymbolIcon.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace zentaro::keypad {
namespace {

// System symbol names and the freedesktop icons that stand for them.
constexpr std::pair<const char*, const char*> themeNames[] = {
    {"gearshape", "emblem-system-symbolic"},
    {"clock", "document-open-recent-symbolic"},
    {"questionmark.circle", "help-about-symbolic"},
    {"xmark", "window-close-symbolic"},
    {"doc.on.doc", "edit-copy-symbolic"},
    {"doc.on.clipboard", "edit-paste-symbolic"},
    {"doc.badge.plus", "list-add-symbolic"},
    {"xmark.circle.fill", "edit-delete-symbolic"},
};

}  // namespace

SymbolIcon::SymbolIcon(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

QString SymbolIcon::themeIconName(const QString& symbolName) {
    for (const auto& [symbol, theme] : themeNames) {
        if (symbolName == QLatin1String(symbol)) return QString::fromLatin1(theme);
    }
    return {};
}

void SymbolIcon::setName(const QString& name) {
    if (name == name_) return;
    name_ = name;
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
    const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
    painter->setRenderHint(QPainter::Antialiasing);
    if (!paintThemeIcon(painter, box)) paintFallback(painter, box);
}

bool SymbolIcon::paintThemeIcon(QPainter* painter, const QRectF& box) {
    const QString themeName = themeIconName(name_);
    if (themeName.isEmpty() || !QIcon::hasThemeIcon(themeName)) return false;
    const qreal scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = (box.size() * scale).toSize();
    QImage image = QIcon::fromTheme(themeName).pixmap(pixels).toImage();
    if (image.isNull()) return false;
    // Symbolic icons are shapes: keep their alpha, take our colour.
    QPainter tint(&image);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(image.rect(), color_);
    tint.end();
    painter->drawImage(box, image);
    return true;
}

void SymbolIcon::paintFallback(QPainter* painter, const QRectF& box) {
    const qreal side = box.width();
    const QPointF centre = box.center();
    QPen pen(color_, std::max(1.0, side * 0.09), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const qreal radius = side * 0.42;
    if (name_ == QLatin1String("gearshape")) {
        // Eight teeth around a ring with a hole.
        QPainterPath gear;
        const int teeth = 8;
        for (int i = 0; i < teeth * 2; ++i) {
            const qreal angle = M_PI * i / teeth;
            const qreal outer = (i % 2 == 0) ? radius : radius * 0.78;
            const qreal halfWidth = M_PI / (teeth * 2.6);
            const QPointF a(centre.x() + outer * qCos(angle - halfWidth), centre.y() + outer * qSin(angle - halfWidth));
            const QPointF b(centre.x() + outer * qCos(angle + halfWidth), centre.y() + outer * qSin(angle + halfWidth));
            if (i == 0) gear.moveTo(a); else gear.lineTo(a);
            gear.lineTo(b);
        }
        gear.closeSubpath();
        gear.addEllipse(centre, radius * 0.32, radius * 0.32);
        gear.setFillRule(Qt::OddEvenFill);
        painter->setPen(Qt::NoPen);
        painter->setBrush(color_);
        painter->drawPath(gear);
    } else if (name_ == QLatin1String("clock")) {
        painter->drawEllipse(centre, radius, radius);
        painter->drawLine(centre, QPointF(centre.x(), centre.y() - radius * 0.6));
        painter->drawLine(centre, QPointF(centre.x() + radius * 0.45, centre.y()));
    } else if (name_ == QLatin1String("questionmark.circle")) {
        painter->drawEllipse(centre, radius, radius);
        QFont font = painter->font();
        font.setPixelSize(static_cast<int>(side * 0.55));
        font.setBold(true);
        painter->setFont(font);
        painter->drawText(box, Qt::AlignCenter, QStringLiteral("?"));
    } else if (name_ == QLatin1String("xmark")) {
        const qreal arm = side * 0.3;
        painter->drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
        painter->drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
    } else {
        painter->drawEllipse(centre, radius * 0.5, radius * 0.5);
    }
}

}  // namespace zentaro::keypad
