// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypad/SessionBound.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

namespace zentaro::app {

// Places a widget or the controls panel from the help pages, through the same placement code as the
// widget host's `place` command: the placement lands in the shared folder, and the host is started to show it.
class HelpWidgetPlacer : public QObject, public keypad::SessionBound {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool isTablet READ isTablet WRITE setIsTablet NOTIFY deviceChanged)
    Q_PROPERTY(int systemMajorVersion READ systemMajorVersion WRITE setSystemMajorVersion NOTIFY deviceChanged)
    // What the last placing did, for the page to show ("" before the first).
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool lastPlaced READ lastPlaced NOTIFY messageChanged)
public:
    // Made by QML: begins on its engine's session.
    explicit HelpWidgetPlacer(QObject* parent = nullptr);
    explicit HelpWidgetPlacer(keypad::SurfaceSession& session, QObject* parent = nullptr);

    bool isTablet() const { return isTablet_; }
    void setIsTablet(bool tablet);
    int systemMajorVersion() const { return systemMajorVersion_; }
    void setSystemMajorVersion(int version);
    QString message() const { return message_; }
    bool lastPlaced() const { return lastPlaced_; }

    // Whether this device offers "small", "large" or "controls".
    Q_INVOKABLE bool offers(const QString& kind) const;
    // Places one on the press thread; the message then says whether it was placed or why not. False when
    // there is no such kind.
    Q_INVOKABLE bool place(const QString& kind);
    // The placements now, in order ("small", "large", "controls"); empty when they cannot be read.
    Q_INVOKABLE QStringList placements() const;

signals:
    void deviceChanged();
    void messageChanged();

private:
    void begin(keypad::SurfaceSession&) override {}
    void tell(bool placed, const QString& message);

    bool isTablet_ = false;
    int systemMajorVersion_;
    QString message_;
    bool lastPlaced_ = false;
};

}  // namespace zentaro::app
