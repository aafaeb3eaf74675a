#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace zentaro::core {
class HistoryContext;
}

namespace zentaro::keypad {

// Where a keypad key goes. App mode calls the shared key handler with the host's history context;
// widget mode runs the key-press intent as a widget host would. One instance per process.
class KeyPress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static KeyPress& instance();
    static KeyPress* create(QQmlEngine*, QJSEngine*);

    // The history context handed to the key handler in app mode (the host's "environment"); none means
    // the process-wide context, which saves at once.
    static void setModelContext(core::HistoryContext* context);

    Q_INVOKABLE void press(const QString& key, bool isWidget);

signals:
    // After the key has been handled: hosts redraw, and save their history context.
    void pressed(const QString& key, bool isWidget);

private:
    KeyPress() = default;
};

}  // namespace zentaro::keypad
