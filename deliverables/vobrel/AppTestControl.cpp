// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/vobrel/AppTestControl.h"

#include "platform/qt/TestItems.h"
#include "platform/qt/TestVerbs.h"

#include <QtQml/qqml.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

#include <map>

namespace zentaro::vobrel {

// Carries out test commands on the app's window and answers each with a line of text. A line read
// by input_ comes to answer, which looks up the window's calculator afresh, builds a table of
// verbs and lets platform::answerTestLine pick the matching one. The keyboard verbs wait until the
// window is active and then send their events straight to it. The focus verbs share elsewhere_, a
// second window that deactivate shows and activate hides again.
AppTestControl::AppTestControl(QWindow& window, QObject* parent)
    : QObject(parent), window_(window), input_([this](const QString& line) { return answer(line); }) {}

QString AppTestControl::answer(const QString& line) {
    auto* quickWindow = qobject_cast<QQuickWindow*>(&window_);
    const QObject* shown = calculator();
    // A negative length makes QString::right return the whole string, which is how "display" asks
    // for the full expression. With the expression 12+34, a length of 2 gives 34, then the tab and
    // the result.
    const auto display = [&](qsizetype length) {
        if (!shown) return QStringLiteral("error: no calculator");
        return shown->property("equation").toString().right(length) + QLatin1Char('\t') +
               shown->property("result").toString();
    };
    // The table is built anew for each line, and its lambdas hold references to the locals above,
    // so it must not outlive this call.
    const platform::TestVerb verbs[] = {
        {"type", [&](const QString& text) { return type(text); }},
        {"key", [&](const QString& name) { return pressKey(name); }},
        {"display", [&](const QString&) { return display(-1); }},
        {"display-end",
         [&](const QString& rest) {
             bool isNumber = false;
             const int length = rest.toInt(&isNumber);
             // A negative number is refused because right() would take it to mean the whole
             // expression. 0 is allowed and leaves nothing before the tab.
             if (!isNumber || length < 0) return QStringLiteral("error: display-end needs a length");
             return display(length);
         }},
        {"press-to-frame",
         [&](const QString& rest) {
             // Keys are found by item name with the prefix "key ", so "press-to-frame ÷" looks for
             // the item "key ÷".
             QQuickItem* key = quickWindow ? platform::findItem(quickWindow, QStringLiteral("key ") + rest) : nullptr;
             if (!key || !shown) return QStringLiteral("error: no key %1").arg(rest);
             const std::optional<double> milliseconds = platform::pressToFrameMilliseconds(*key, *shown);
             return milliseconds ? QString::number(*milliseconds, 'f', 2)
                                 : QStringLiteral("error: no frame showed the press");
         }},
        {"notice", [&](const QString&) { return quickWindow ? platform::noticeForTest(*quickWindow) : QString(); }},
        {"text",
         [&](const QString& name) {
             QQuickItem* item = platform::findItem(quickWindow, name);
             // An empty answer can mean a missing item, a hidden one or one without text;
             // isVisible is also false when a parent is hidden.
             return item && item->isVisible() ? item->property("text").toString() : QString();
         }},
        {"spoken",
         [&](const QString& name) {
             QQuickItem* item = platform::findItem(quickWindow, name);
             if (!item) return QString();
             // Accessible.name is an attached property, which a plain property() call does not
             // find. QQmlProperty resolves the name Accessible through the imports of the item's
             // own QML context.
             return QQmlProperty(item, QStringLiteral("Accessible.name"), qmlContext(item)).read().toString();
         }},
        {"grab",
         [&](const QString& path) {
             return quickWindow ? platform::grabForTest(*quickWindow, path)
                                : QStringLiteral("error: grab needs a path");
         }},
        {"calculating",
         [&](const QString&) {
             if (!shown) return QStringLiteral("error: no calculator");
             return shown->property("calculating").toBool() ? QStringLiteral("yes") : QStringLiteral("no");
         }},
        {"deactivate",
         [&](const QString&) {
             // The second window is made at the first deactivate and then reused.
             if (!elsewhere_) {
                 elsewhere_ = std::make_unique<QWindow>();
                 elsewhere_->setTitle(QStringLiteral("elsewhere"));
                 elsewhere_->resize(10, 10);
             }
             elsewhere_->show();
             elsewhere_->requestActivate();
             return waitUntilActive(false);
         }},
        {"activate",
         [&](const QString&) {
             if (elsewhere_) elsewhere_->hide();
             window_.requestActivate();
             return waitUntilActive(true);
         }},
    };
    return platform::answerTestLine(verbs, line);
}

// Each character as a key press and release, the way the keyboard delivers it to the focused window.
QString AppTestControl::type(const QString& text) {
    if (text.isEmpty()) return QStringLiteral("error: type needs a text");
    if (QString active = waitUntilActive(true); active != QLatin1String("ok")) return active;
    for (const QChar character : text) {
        // Qt's key codes for digits and basic letters equal their upper-case character codes: 7
        // gives Key_0 + 7 and a gives Key_A. The event's text keeps the character as written, so
        // its case is not lost.
        const int key = character.isDigit() ? Qt::Key_0 + character.digitValue() : character.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        // sendEvent returns after delivery, so the events can live on the stack and each character
        // is handled before the next.
        QCoreApplication::sendEvent(&window_, &press);
        QCoreApplication::sendEvent(&window_, &release);
    }
    QCoreApplication::processEvents();
    return QStringLiteral("ok");
}

// The name is looked up before the wait, so an unknown one is answered at once. Names are
// case-sensitive, and unlike in type the events carry no text.
QString AppTestControl::pressKey(const QString& name) {
    static const std::map<QString, int> namedKeys = {
        {QStringLiteral("Escape"), Qt::Key_Escape},
        {QStringLiteral("Backspace"), Qt::Key_Backspace},
        {QStringLiteral("Return"), Qt::Key_Return},
    };
    const auto named = namedKeys.find(name);
    if (named == namedKeys.end()) return QStringLiteral("error: no key %1").arg(name);
    if (QString active = waitUntilActive(true); active != QLatin1String("ok")) return active;
    const int key = named->second;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&window_, &press);
    QCoreApplication::sendEvent(&window_, &release);
    QCoreApplication::processEvents();
    return QStringLiteral("ok");
}

// Null when the window has no such property or it holds no QObject; answer turns that into an
// error where a verb needs the calculator.
const QObject* AppTestControl::calculator() const { return window_.property("calculator").value<QObject*>(); }

// Keeps handling events for at most five seconds, since the change of focus itself arrives as an
// event. Waiting for the active state also waits for the window to be exposed, but the answer
// depends on the active state alone.
QString AppTestControl::waitUntilActive(bool active) {
    const QDeadlineTimer deadline(5000);
    while ((window_.isActive() != active || (active && !window_.isExposed())) && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    if (window_.isActive() != active) {
        return active ? QStringLiteral("error: the window did not become active")
                      : QStringLiteral("error: the window stayed active");
    }
    return QStringLiteral("ok");
}

}  // namespace zentaro::vobrel
