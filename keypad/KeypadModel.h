// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace zentaro::keypad {

// The keys of NumberView for QML: `rows` holds five lists of four maps with label, identifier, color and
// accessibleName.
class KeypadModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString clearButton READ clearButton WRITE setClearButton NOTIFY rowsChanged)
    Q_PROPERTY(QString decimalSeparator READ decimalSeparator WRITE setDecimalSeparator NOTIFY rowsChanged)
    Q_PROPERTY(QColor equalButtonColor READ equalButtonColor WRITE setEqualButtonColor NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
public:
    explicit KeypadModel(QObject* parent = nullptr);

    QString clearButton() const { return clearButton_; }
    void setClearButton(const QString& text);
    QString decimalSeparator() const { return decimalSeparator_; }
    void setDecimalSeparator(const QString& text);
    QColor equalButtonColor() const { return equalButtonColor_; }
    void setEqualButtonColor(const QColor& color);
    QVariantList rows() const { return rows_; }

signals:
    // Serves all four properties: a changed text or colour changes the rows as well, so one
    // rebuild refreshes the bindings to any of them.
    void rowsChanged();

private:
    // Replaces rows_ from the three other fields and emits rowsChanged itself, so a setter must
    // store its value before the call and need not emit.
    void rebuild();

    QString clearButton_ = QStringLiteral("AC");
    QString decimalSeparator_ = QStringLiteral(".");
    // Has no default here: the constructor sets it before its first rebuild().
    QColor equalButtonColor_;
    // Derived from the fields above and written by rebuild() only.
    QVariantList rows_;
};

}  // namespace zentaro::keypad
