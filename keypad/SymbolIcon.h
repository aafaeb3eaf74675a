// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickPaintedItem>
#include <QString>

namespace zentaro::keypad {

// A system symbol by its name ("gearshape", "clock", "questionmark.circle", "xmark", ...): the icon
// theme's symbolic icon of the mapped freedesktop name, tinted with `color`; our own drawing when the
// theme has none.
class SymbolIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // The theme icon drawn for the symbol; empty while our own drawing stands for it.
    Q_PROPERTY(QString drawnThemeIcon READ drawnThemeIcon NOTIFY nameChanged)
public:
    explicit SymbolIcon(QQuickItem* parent = nullptr);

    // The freedesktop icon standing for a system symbol in the current icon theme; empty where our own
    // drawing stands for it.
    static QString themeIconName(const QString& symbolName);
    // Reads the icon theme's index (and its parents'), which the first symbol drawn would otherwise do in
    // the middle of the window's first frame. Call it on the GUI thread while there is time to spare.
    static void readIconTheme();

    QString drawnThemeIcon() const;
    QString name() const { return name_; }
    void setName(const QString& name);
    QColor color() const { return color_; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

signals:
    void nameChanged();
    void colorChanged();

private:
    bool paintThemeIcon(QPainter* painter, const QRectF& box);
    void paintFallback(QPainter* painter, const QRectF& box);

    QString name_;
    QColor color_ = Qt::white;
};

}  // namespace zentaro::keypad
