// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/EquationFit.h"

#include <QFontMetricsF>
#include <QVariantMap>

namespace zentaro::keypad {
namespace {

const QString textKey = QStringLiteral("text");

}  // namespace

EquationFit::EquationFit(QQuickItem* parent) : QQuickItem(parent) {}

void EquationFit::setSegments(const QVariantList& segments) {
    segments_ = segments;
    emit segmentsChanged();
    polish();
}

void EquationFit::setFont(const QFont& font) {
    if (font == font_) return;
    font_ = font;
    emit fontChanged();
    polish();
}

void EquationFit::setEllipsisWidth(qreal width) {
    if (qFuzzyCompare(width, ellipsisWidth_)) return;
    ellipsisWidth_ = width;
    emit ellipsisWidthChanged();
    polish();
}

void EquationFit::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A new width is rare (a resize, the first layout): fitted at once, so the line never shows a frame unfitted.
    if (newGeometry.width() != oldGeometry.width()) fit();
}

void EquationFit::componentComplete() {
    QQuickItem::componentComplete();
    // Fitted at once, so that the first frame already shows the line.
    fit();
}

void EquationFit::updatePolish() { fit(); }

void EquationFit::fit() {
    QStringList texts;
    texts.reserve(segments_.size());
    for (const QVariant& segment : segments_) texts.append(segment.toMap().value(textKey).toString());
    const QFontMetricsF metrics(font_);
    cut_ = charactersToCut(texts, width(), ellipsisWidth_,
                           [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
    shown_ = shownSegments(segments_, cut_);
    emit fitted();
}

}  // namespace zentaro::keypad
