// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypad/LineFitting.h"

#include <QtQml/qqmlregistration.h>
#include <QFont>
#include <QQuickItem>
#include <QVariantList>

namespace zentaro::keypad {

// The expression line's fitting for QML: what is left of the segments after the head is cut to the item's
// width. It is worked out once before the next frame, however many changes came since the last one, so a
// burst of presses costs one fitting.
class EquationFit : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList segments READ segments WRITE setSegments NOTIFY segmentsChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(qreal ellipsisWidth READ ellipsisWidth WRITE setEllipsisWidth NOTIFY ellipsisWidthChanged)
    Q_PROPERTY(int cut READ cut NOTIFY fitted)
    Q_PROPERTY(QVariantList shownSegments READ shown NOTIFY fitted)
public:
    explicit EquationFit(QQuickItem* parent = nullptr);

    QVariantList segments() const { return segments_; }
    void setSegments(const QVariantList& segments);
    QFont font() const { return font_; }
    void setFont(const QFont& font);
    qreal ellipsisWidth() const { return ellipsisWidth_; }
    void setEllipsisWidth(qreal width);
    int cut() const { return cut_; }
    QVariantList shown() const { return shown_; }

signals:
    void segmentsChanged();
    void fontChanged();
    void ellipsisWidthChanged();
    void fitted();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;
    void componentComplete() override;

private:
    void fit();

    QVariantList segments_;
    QFont font_;
    qreal ellipsisWidth_ = 0;
    int cut_ = 0;
    QVariantList shown_;
};

}  // namespace zentaro::keypad
