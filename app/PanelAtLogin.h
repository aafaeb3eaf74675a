// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace zentaro::app {

// Whether the Today panel starts behind its icon at login, as the app's welcome and help offer it. Turning
// it on also starts the panel now, so that its icon shows at once.
class PanelAtLogin : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool startsAtLogin READ startsAtLogin NOTIFY startsAtLoginChanged)
public:
    using QObject::QObject;

    bool startsAtLogin() const;
    // The user's choice; false when the entry could not be written.
    Q_INVOKABLE bool choose(bool enabled);

signals:
    void startsAtLoginChanged();
};

}  // namespace zentaro::app
