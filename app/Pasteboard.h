#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zentaro::app {

// The display menus' copy entries for QML.
class Pasteboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static void copy(const QString& text);
    // The clipboard's text, "" when it holds none.
    Q_INVOKABLE static QString text();
};

}  // namespace zentaro::app
