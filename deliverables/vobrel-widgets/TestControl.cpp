// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/vobrel-widgets/TestControl.h"

#include "deliverables/vobrel-widgets/WidgetHost.h"
#include "platform/qt/TestItems.h"
#include "platform/qt/TestVerbs.h"
#include "widgetui/RenderingModeValue.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

namespace zentaro::widgethost {

using platform::findItem;
using platform::waitUntilLaidOut;

namespace {

// Opens the window's own menu as a right click at its corner does; the menu's window, or none.
QQuickWindow* openMenu(QQuickWindow& window) {
    // Stays invalid if the window has no such function or the call fails; the cast below then
    // gives null, which callers report as "no menu".
    QVariant opened;
    QMetaObject::invokeMethod(&window, "openMenu", Q_RETURN_ARG(QVariant, opened), Q_ARG(QVariant, QPointF(8, 8)));
    return qobject_cast<QQuickWindow*>(opened.value<QObject*>());
}

}  // namespace

// The callback hands each line read from standard input to answer(), which therefore works on the
// same host for as long as this object lives.
TestControl::TestControl(WidgetHost& host, QObject* parent)
    : QObject(parent), host_(host), input_([this](const QString& line) { return answer(line); }) {}

// Builds a table of verbs for each line and lets answerTestLine pick the one to run. Verbs about a
// window are wrapped by onWindow, which resolves the window number first, so their handlers always
// get an existing window. The lambdas refer to this object and are used only during the call.
QString TestControl::answer(const QString& line) {
    // A verb about one window: its number, then the rest of the line.
    using WindowAnswer = std::function<QString(QQuickWindow & window, int index, const QString& rest)>;
    const auto onWindow = [this](const char* verb, WindowAnswer answer) {
        return platform::TestVerb{verb, [this, verb, answer](const QString& words) {
                                      // Only the first space splits, so the rest keeps its own
                                      // spaces: "0 Remove Widget" gives window 0 and "Remove
                                      // Widget".
                                      const qsizetype space = words.indexOf(QLatin1Char(' '));
                                      const QString number = space < 0 ? words : words.left(space);
                                      const QString rest = space < 0 ? QString() : words.mid(space + 1);
                                      if (number.isEmpty())
                                          return QStringLiteral("error: %1 needs a window number").arg(verb);
                                      bool isNumber = false;
                                      const int index = number.toInt(&isNumber);
                                      // Windows are numbered from 0. A word that is no number, a
                                      // number out of range and a slot whose window could not be
                                      // made all end in the same "no window" answer.
                                      QQuickWindow* window = isNumber ? host_.window(index) : nullptr;
                                      if (!window) return QStringLiteral("error: no window %1").arg(number);
                                      return answer(*window, index, rest);
                                  }};
    };
    const platform::TestVerb verbs[] = {
        {"windows",
         [this](const QString&) {
             QStringList names;
             // Names come in the order of the window numbers: for "small large controls", window 1
             // is the large one.
             for (const widgetui::Placeable placeable : host_.shown())
                 names << QString::fromLatin1(widgetui::placeableName(placeable));
             return names.join(QLatin1Char(' '));
         }},
        {"add-widgets",
         [this](const QString& rest) { return answerAddWidgets(rest.split(QLatin1Char(' '), Qt::SkipEmptyParts)); }},
        onWindow("entry",
                 [](QQuickWindow& window, int index, const QString&) {
                     // A window without this property gives an invalid value, which reads as a
                     // null pointer.
                     const QObject* entry = window.property("entry").value<QObject*>();
                     if (!entry) return QStringLiteral("error: window %1 has no entry").arg(index);
                     return entry->property("equation").toString() + QLatin1Char('\t') +
                            entry->property("result").toString();
                 }),
        onWindow("press",
                 [](QQuickWindow& window, int, const QString& name) {
                     // Keys are tried before controls, so an identifier that matches both clicks
                     // the key.
                     QQuickItem* key = findItem(&window, QStringLiteral("key ") + name);
                     if (!key) key = findItem(&window, QStringLiteral("control ") + name);
                     if (!key) return QStringLiteral("error: no key %1").arg(name);
                     // A click needs the item's final place and size, which a freshly made window
                     // may not have yet.
                     waitUntilLaidOut(window, *key);
                     platform::click(key);
                     return QStringLiteral("ok");
                 }),
        onWindow("press-to-frame",
                 [](QQuickWindow& window, int, const QString& name) {
                     // Looks for keys only, unlike press: the measurement needs a key and the
                     // entry whose change the frame has to show.
                     QQuickItem* key = findItem(&window, QStringLiteral("key ") + name);
                     const QObject* entry = window.property("entry").value<QObject*>();
                     if (!key || !entry) return QStringLiteral("error: no key %1").arg(name);
                     const std::optional<double> milliseconds = platform::pressToFrameMilliseconds(*key, *entry);
                     // Two decimals, so 16.6667 is answered as "16.67".
                     return milliseconds ? QString::number(*milliseconds, 'f', 2)
                                         : QStringLiteral("error: no frame showed the press");
                 }),
        onWindow("label",
                 [](QQuickWindow& window, int, const QString& kind) {
                     QQuickItem* control = findItem(&window, QStringLiteral("control ") + kind);
                     QQuickItem* label = findItem(control, QStringLiteral("actionLabel"));
                     if (!label) return QStringLiteral("error: no display control %1").arg(kind);
                     // A label that exists but is hidden answers "(none)", which a test can tell
                     // from the error for a missing control.
                     return label->isVisible() ? label->property("text").toString() : QStringLiteral("(none)");
                 }),
        onWindow("position", [](QQuickWindow& window, int,
                                const QString&) { return QStringLiteral("%1,%2").arg(window.x()).arg(window.y()); }),
        // Where the host has stored the window's place for its next start ("x,y" and " on SCREEN" when named).
        onWindow("stored-position",
                 [this](QQuickWindow&, int index, const QString&) {
                     // Reads the store, not the window, so it can differ from "position" until a
                     // move has been stored.
                     const auto stored = host_.storedPosition(index);
                     if (!stored) return QStringLiteral("(none)");
                     QString answer = QStringLiteral("%1,%2").arg(stored->x).arg(stored->y);
                     if (!stored->screen.empty()) answer += QStringLiteral(" on ") + QString::fromStdString(stored->screen);
                     return answer;
                 }),
        onWindow("move",
                 [](QQuickWindow& window, int, const QString& place) {
                     // As a window manager moves it at the end of a drag.
                     const QStringList xy = place.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                     // Repeated spaces are skipped, so "10  20" still counts as two words;
                     // negative coordinates are read as well.
                     if (xy.size() != 2) return QStringLiteral("error: move needs a window number, x and y");
                     // Changes x and y like a real drag, which starts the host's store timer.
                     // "stored-position" follows only after that delay, so a test has to wait for
                     // it.
                     window.setPosition(xy.at(0).toInt(), xy.at(1).toInt());
                     return QStringLiteral("ok");
                 }),
        onWindow("open-menu",
                 [](QQuickWindow& window, int, const QString&) {
                     return openMenu(window) ? QStringLiteral("ok") : QStringLiteral("error: no menu");
                 }),
        onWindow("menu",
                 [](QQuickWindow& window, int, const QString& item) {
                     QQuickWindow* menu = openMenu(window);
                     if (!menu) return QStringLiteral("error: no menu");
                     QQuickItem* row = findItem(menu, QStringLiteral("menu ") + item);
                     if (!row) {
                         // Closes the menu this command opened, so that a failed choice does not
                         // leave it over the widgets for the next command.
                         menu->close();
                         return QStringLiteral("error: no menu item %1").arg(item);
                     }
                     waitUntilLaidOut(*menu, *row);
                     // The chosen item may remove the widget and with it the window, so neither
                     // the window nor the menu is used after the click.
                     platform::click(row);
                     return QStringLiteral("ok");
                 }),
        onWindow("rendering",
                 [](QQuickWindow& window, int, const QString&) {
                     // The window holds the mode as an integer, which modeOf turns back into the
                     // mode whose name is answered.
                     const auto mode = widgetui::renderingModeValue::modeOf(window.property("renderingMode").toInt());
                     return QString::fromLatin1(widgetui::renderingModeName(mode));
                 }),
        onWindow("flags",
                 [](QQuickWindow& window, int, const QString&) {
                     const Qt::WindowFlags flags = window.flags();
                     QStringList names;
                     if (flags.testFlag(Qt::FramelessWindowHint)) names << QStringLiteral("frameless");
                     // The window type is a value within a mask, not a single bit: Qt::Tool is 0xb
                     // and Qt::SplashScreen 0xf, so testing its bits alone would also accept a
                     // splash screen.
                     if ((flags & Qt::WindowType_Mask) == Qt::Tool) names << QStringLiteral("tool");
                     if (flags.testFlag(Qt::WindowStaysOnBottomHint)) names << QStringLiteral("below");
                     if (flags.testFlag(Qt::WindowDoesNotAcceptFocus)) names << QStringLiteral("nofocus");
                     // The names come in this fixed order, so a window with all four answers
                     // "frameless tool below nofocus".
                     return names.join(QLatin1Char(' '));
                 }),
        onWindow("grab",
                 [](QQuickWindow& window, int, const QString& path) { return platform::grabForTest(window, path); }),
    };
    return platform::answerTestLine(verbs, line);
}

// "add-widgets": "hidden", or "shown" and the kinds it offers; "add-widgets place KIND" presses that Place
// button and answers what the card then says; "add-widgets grab PATH" writes the window as a PNG file;
// "add-widgets close" closes the window as its close button does.
QString TestControl::answerAddWidgets(const QStringList& words) {
    QQuickWindow* window = host_.addWidgetsWindow();
    // Comes before the words are looked at, so every form of the command answers "hidden" when
    // there is no window or it is not visible.
    if (!window || !window->isVisible()) return QStringLiteral("hidden");
    if (words.isEmpty()) {
        QStringList offered{QStringLiteral("shown")};
        // The kinds are found by their Place buttons, so the answer reflects what the window
        // really holds, in this fixed order and not in the order on screen.
        for (const QString& kind : {QStringLiteral("large"), QStringLiteral("small"), QStringLiteral("controls")}) {
            if (findItem(window, QStringLiteral("place_") + kind)) offered << kind;
        }
        return offered.join(QLatin1Char(' '));
    }
    if (words.front() == QLatin1String("grab") && words.size() == 2) {
        return platform::grabForTest(*window, words.at(1));
    }
    // Unlike the other two forms this one takes no argument, so only the first word is compared.
    if (words.front() == QLatin1String("close")) {
        window->close();
        return QStringLiteral("ok");
    }
    if (words.front() == QLatin1String("place") && words.size() == 2) {
        QQuickItem* button = findItem(window, QStringLiteral("place_") + words.at(1));
        if (!button) return QStringLiteral("error: no Place button for %1").arg(words.at(1));
        // As for keys, the click must wait until the button has its place in the window.
        waitUntilLaidOut(*window, *button);
        platform::click(button);
        // Looked up after the click, so the text read is the one the card shows once the button
        // has been pressed.
        const QQuickItem* outcome = findItem(window, QStringLiteral("outcome_") + words.at(1));
        return outcome ? outcome->property("text").toString() : QStringLiteral("error: no outcome");
    }
    // Reached by an unknown word, and by "place" or "grab" without exactly one argument.
    return QStringLiteral("error: add-widgets takes nothing, place KIND, grab PATH or close");
}

}  // namespace zentaro::widgethost
