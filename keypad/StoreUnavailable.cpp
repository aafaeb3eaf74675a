// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/StoreUnavailable.h"

#include "platform/qt/StandardInputCommands.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

#include <cstdio>
#include <memory>

namespace zentaro::keypad {
namespace {

// Reports a failure on standard error and in a QML window, then blocks in the event loop until the
// application quits. With testControl, lines on standard input are answered from the texts the
// window really shows, found by object name through shownText; a missing object gives an empty
// text. Each way out returns 1.
QString shownText(const QObject* window, const char* name) {
    const QObject* text = window->findChild<QObject*>(QString::fromLatin1(name));
    return text ? text->property("text").toString() : QString();
}

}  // namespace

int showStoreUnavailable(const QString& program, const QString& reason, bool testControl) {
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(program), qUtf8Printable(reason));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Must come before load(), which hands these properties to the root object as it creates it.
    engine.setInitialProperties({{QStringLiteral("reason"), reason}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Zentaro/Keypad/StoreUnavailableWindow.qml")));
    // Without a window there is none whose closing could end the event loop below.
    if (engine.rootObjects().isEmpty()) return 1;
    const QObject* window = engine.rootObjects().constFirst();
    // Declared outside the if so that it lives through exec(), and after the engine so that it
    // goes before the window its callback points to.
    std::unique_ptr<platform::StandardInputCommands> control;
    if (testControl) {
        control = std::make_unique<platform::StandardInputCommands>([window](const QString& line) {
            if (line == QLatin1String("window"))
                return shownText(window, "title") + u'\t' + shownText(window, "reason");
            return QStringLiteral("error: only \"window\" is answered here");
        });
    }
    QGuiApplication::setQuitOnLastWindowClosed(true);
    QGuiApplication::exec();
    return 1;  // nothing was calculated
}

}  // namespace zentaro::keypad
