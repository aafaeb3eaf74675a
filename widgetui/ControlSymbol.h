// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickPaintedItem>
#include <QString>

namespace zentaro::widgetui {

// The icons of the controls, drawn here: a filled circle with its glyph cut out. It knows the symbols
// "0.circle.fill" to "9.circle.fill", "c", "r", "e", "divide", "multiply", "minus", "plus", "plusminus" and
// "equal" with ".circle.fill", and the images "custom.percent.circle.fill", "custom.delete.left.circle.fill",
// "comma" and "dot". Other names draw an empty ring.
class ControlSymbol : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool known READ known NOTIFY nameChanged)
public:
    explicit ControlSymbol(QQuickItem* parent = nullptr);

    static bool isKnown(const QString& name);

    QString name() const { return name_; }
    void setName(const QString& name);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    bool known() const { return isKnown(name_); }

    void paint(QPainter* painter) override;

signals:
    void nameChanged();
    void colorChanged();

private:
    QString name_;
    QColor color_ = Qt::white;
};

}  // namespace zentaro::widgetui
