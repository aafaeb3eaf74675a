// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQuickItem>

namespace zentaro::keypad {

// What assistive technology sees of a part of a window. A picture drawn from live views (the help's device
// screens) is one image to a screen reader: everything inside it is left out of the tree, so nothing in it
// can be read or pressed on its own.
class AccessibleTree : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Leaves every item below root out of the accessibility tree (root itself stays). Items made later
    // below root need another call.
    Q_INVOKABLE static void leaveOutBelow(QQuickItem* root);
};

}  // namespace zentaro::keypad
