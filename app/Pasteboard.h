// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

namespace zentaro::platform {
class Clipboard;
}

namespace zentaro::app {

// The display menus' copy entries for QML, on the clipboard of the engine's session.
class Pasteboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit Pasteboard(platform::Clipboard& clipboard, QObject* parent = nullptr);
    static Pasteboard* create(QQmlEngine* engine, QJSEngine*);

    Q_INVOKABLE void copy(const QString& text);
    // The clipboard's text, "" when it holds none.
    Q_INVOKABLE QString text() const;

private:
    platform::Clipboard& clipboard_;
};

}  // namespace zentaro::app
