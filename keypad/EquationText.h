// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace zentaro::keypad {

// The highlighter for QML: the end of the expression that a line can show, as segments ({text, color} maps,
// the pending tail last in `textColor`) and as plain text. The whole expression's plain text is worked out
// only when asked for: for a text of megabytes that takes the interface thread seconds.
class EquationText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString equation READ equation WRITE setEquation NOTIFY segmentsChanged)
    Q_PROPERTY(QColor operatorColor READ operatorColor WRITE setOperatorColor NOTIFY segmentsChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY segmentsChanged)
    Q_PROPERTY(QVariantList segments READ segments NOTIFY segmentsChanged)
    Q_PROPERTY(QString plainText READ plainText NOTIFY segmentsChanged)
public:
    explicit EquationText(QObject* parent = nullptr);

    QString equation() const { return equation_; }
    void setEquation(const QString& equation);
    QColor operatorColor() const { return operatorColor_; }
    void setOperatorColor(const QColor& color);
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    QVariantList segments() const { return segments_; }
    QString plainText() const { return plainText_; }
    // The whole expression as plain text, operators with a space on each side.
    Q_INVOKABLE QString wholePlainText() const;

signals:
    void segmentsChanged();

private:
    void rebuild();

    QString equation_;
    QColor operatorColor_;
    QColor textColor_;
    QVariantList segments_;
    QString plainText_;
};

}  // namespace zentaro::keypad
