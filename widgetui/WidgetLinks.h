// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace zentaro::platform {
class LinkOpener;
}

namespace zentaro::widgetui {

// Opens the app from a widget through its "vobrel" links, with the link opener of the engine's session
// (the desktop's handler for the scheme).
class WidgetLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit WidgetLinks(platform::LinkOpener& opener, QObject* parent = nullptr);
    static WidgetLinks* create(QQmlEngine* engine, QJSEngine*);

    // False when no handler took the link.
    Q_INVOKABLE bool open(const QString& link);

private:
    platform::LinkOpener& opener_;
};

}  // namespace zentaro::widgetui
