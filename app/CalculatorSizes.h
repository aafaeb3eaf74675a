// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/KeySizeTables.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace zentaro::app {

// The size tables for QML. Phones follow `screenHeight`; tablets follow the layout and `availableHeight`.
class CalculatorSizes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool tablet MEMBER tablet_ NOTIFY inputChanged)
    Q_PROPERTY(bool sideBySide MEMBER sideBySide_ NOTIFY inputChanged)
    Q_PROPERTY(qreal screenHeight MEMBER screenHeight_ NOTIFY inputChanged)
    Q_PROPERTY(qreal availableHeight MEMBER availableHeight_ NOTIFY inputChanged)
    Q_PROPERTY(bool sharesScreen MEMBER sharesScreen_ NOTIFY inputChanged)
    Q_PROPERTY(bool screenIsWiderThanTall MEMBER screenIsWiderThanTall_ NOTIFY inputChanged)
    Q_PROPERTY(qreal displaySpacing READ displaySpacing NOTIFY inputChanged)
    Q_PROPERTY(qreal buttonHeight READ buttonHeight NOTIFY inputChanged)
    Q_PROPERTY(qreal buttonCornerRadius READ buttonCornerRadius NOTIFY inputChanged)
    Q_PROPERTY(qreal buttonFontSize READ buttonFontSize NOTIFY inputChanged)
    Q_PROPERTY(qreal resultFontSize READ resultFontSize NOTIFY inputChanged)
public:
    using QObject::QObject;

    qreal displaySpacing() const { return sizes().displaySpacing; }
    qreal buttonHeight() const { return sizes().buttonHeight; }
    qreal buttonCornerRadius() const { return sizes().buttonCornerRadius; }
    qreal buttonFontSize() const { return sizes().buttonFontSize; }
    qreal resultFontSize() const { return sizes().resultFontSize; }

    // The device, from the screen's size (see deviceForm).
    Q_INVOKABLE static bool isTabletDevice(qreal screenWidth, qreal screenHeight, const QString& idiom);
    // The layout form, from the window's size (see deviceForm).
    Q_INVOKABLE static bool isTabletForm(qreal width, qreal height, const QString& idiom);
    // The tablet's side-by-side layout (see tabletLayout).
    Q_INVOKABLE static bool isSideBySide(qreal width, qreal height);
    // Whether the machine has a touch screen: one without is a desktop, whatever form its window takes.
    Q_INVOKABLE static bool hasTouchScreen();

signals:
    void inputChanged();

private:
    KeySizes sizes() const;

    bool tablet_ = false;
    bool sideBySide_ = false;
    qreal screenHeight_ = 0;
    qreal availableHeight_ = 0;
    bool sharesScreen_ = false;
    bool screenIsWiderThanTall_ = false;
};

}  // namespace zentaro::app
