#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace zentaro::platform {
class LinkOpener;
}

namespace zentaro::widgetui {

// Opens the app from a widget through its "vobrel" links, with the desktop's handler for the scheme.
class WidgetLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static WidgetLinks& instance();
    static WidgetLinks* create(QQmlEngine*, QJSEngine*);

    // Where links go; the desktop's handler unless replaced (tests record instead).
    static void setLinkOpener(platform::LinkOpener* opener);

    // False when no handler took the link.
    Q_INVOKABLE bool open(const QString& link);

signals:
    void opened(const QString& link);

private:
    WidgetLinks() = default;
};

}  // namespace zentaro::widgetui
