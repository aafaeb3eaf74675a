// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QVariant>

namespace zentaro::widgetui {

// Draws a picture of a widget's content the way a tinted desktop shows widgets: every colour reduced to its
// lightness and carried by one tint, transparency kept. Lightness runs from black through the colour of the
// surface beneath (the host's material, which stays exactly itself, so a patch in that colour still blends
// in) up to the tint for white. The host lays the copy over the live content, which it grabs again whenever
// that content changes.
class TintedCopy : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)
    Q_PROPERTY(QColor surface READ surface WRITE setSurface NOTIFY tintChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
public:
    explicit TintedCopy(QQuickItem* parent = nullptr);

    // One colour (not premultiplied) in the tinted rendering, alpha kept.
    static QRgb tinted(QRgb colour, QColor tint, QColor surface);
    static QImage tinted(const QImage& picture, QColor tint, QColor surface);

    QVariant image() const { return QVariant::fromValue(source_); }
    void setImage(const QVariant& image);
    bool hasImage() const { return !tinted_.isNull(); }
    QColor tint() const { return tint_; }
    void setTint(const QColor& tint);
    QColor surface() const { return surface_; }
    void setSurface(const QColor& surface);

    void paint(QPainter* painter) override;

signals:
    void imageChanged();
    void tintChanged();

private:
    void retint();

    QImage source_;
    QImage tinted_;
    QColor tint_ = Qt::white;
    QColor surface_ = Qt::black;
};

}  // namespace zentaro::widgetui
