#include "deliverables/vobrel-widgets/TestControl.h"

#include "deliverables/vobrel-widgets/WidgetHost.h"
#include "platform/qt/TestItems.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace zentaro::widgethost {

using platform::findItem;
using platform::waitUntilLaidOut;

TestControl::TestControl(WidgetHost& host, QObject* parent)
    : QObject(parent), host_(host), input_([this](const QString& line) { return answer(line); }) {}

QString TestControl::answer(const QString& line) {
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) return QStringLiteral("error: empty command");
    const QString& verb = words.front();
    if (verb == QLatin1String("windows")) {
        QStringList names;
        for (const widgetui::Placeable placeable : host_.shown())
            names << QString::fromLatin1(widgetui::placeableName(placeable));
        return names.join(QLatin1Char(' '));
    }
    if (verb == QLatin1String("add-widgets")) return answerAddWidgets(words.mid(1));
    if (words.size() < 2) return QStringLiteral("error: %1 needs a window number").arg(verb);
    bool isNumber = false;
    const int index = words.at(1).toInt(&isNumber);
    QQuickWindow* window = isNumber ? host_.window(index) : nullptr;
    if (!window) return QStringLiteral("error: no window %1").arg(words.at(1));
    const QString rest = words.mid(2).join(QLatin1Char(' '));

    if (verb == QLatin1String("entry")) {
        const QObject* entry = window->property("entry").value<QObject*>();
        if (!entry) return QStringLiteral("error: window %1 has no entry").arg(index);
        return entry->property("equation").toString() + QLatin1Char('\t') + entry->property("result").toString();
    }
    if (verb == QLatin1String("press")) {
        QQuickItem* key = findItem(window, QStringLiteral("key ") + rest);
        if (!key) key = findItem(window, QStringLiteral("control ") + rest);
        if (!key) return QStringLiteral("error: no key %1").arg(rest);
        waitUntilLaidOut(*window, *key);
        platform::click(key);
        return QStringLiteral("ok");
    }
    if (verb == QLatin1String("press-to-frame")) {
        QQuickItem* key = findItem(window, QStringLiteral("key ") + rest);
        const QObject* entry = window->property("entry").value<QObject*>();
        if (!key || !entry) return QStringLiteral("error: no key %1").arg(rest);
        const std::optional<double> milliseconds = platform::pressToFrameMilliseconds(*key, *entry);
        return milliseconds ? QString::number(*milliseconds, 'f', 2)
                            : QStringLiteral("error: no frame showed the press");
    }
    if (verb == QLatin1String("label")) {
        QQuickItem* control = findItem(window, QStringLiteral("control ") + rest);
        QQuickItem* label = findItem(control, QStringLiteral("actionLabel"));
        if (!label) return QStringLiteral("error: no display control %1").arg(rest);
        return label->isVisible() ? label->property("text").toString() : QStringLiteral("(none)");
    }
    if (verb == QLatin1String("position")) return QStringLiteral("%1,%2").arg(window->x()).arg(window->y());
    if (verb == QLatin1String("move")) {
        // As a window manager moves it at the end of a drag.
        if (words.size() != 4) return QStringLiteral("error: move needs a window number, x and y");
        window->setPosition(words.at(2).toInt(), words.at(3).toInt());
        return QStringLiteral("ok");
    }
    if (verb == QLatin1String("open-menu")) {
        QVariant opened;
        QMetaObject::invokeMethod(window, "openMenu", Q_RETURN_ARG(QVariant, opened), Q_ARG(QVariant, QPointF(8, 8)));
        return opened.value<QObject*>() ? QStringLiteral("ok") : QStringLiteral("error: no menu");
    }
    if (verb == QLatin1String("menu")) {
        QVariant opened;
        QMetaObject::invokeMethod(window, "openMenu", Q_RETURN_ARG(QVariant, opened), Q_ARG(QVariant, QPointF(8, 8)));
        auto* menu = qobject_cast<QQuickWindow*>(opened.value<QObject*>());
        if (!menu) return QStringLiteral("error: no menu");
        QQuickItem* row = findItem(menu, QStringLiteral("menu ") + rest);
        if (!row) {
            menu->close();
            return QStringLiteral("error: no menu item %1").arg(rest);
        }
        waitUntilLaidOut(*menu, *row);
        platform::click(row);
        return QStringLiteral("ok");
    }
    if (verb == QLatin1String("rendering")) return window->property("renderingMode").toString();
    if (verb == QLatin1String("flags")) {
        const Qt::WindowFlags flags = window->flags();
        QStringList names;
        if (flags.testFlag(Qt::FramelessWindowHint)) names << QStringLiteral("frameless");
        if ((flags & Qt::WindowType_Mask) == Qt::Tool) names << QStringLiteral("tool");
        if (flags.testFlag(Qt::WindowStaysOnBottomHint)) names << QStringLiteral("below");
        if (flags.testFlag(Qt::WindowDoesNotAcceptFocus)) names << QStringLiteral("nofocus");
        return names.join(QLatin1Char(' '));
    }
    if (verb == QLatin1String("grab")) {
        if (rest.isEmpty()) return QStringLiteral("error: grab needs a path");
        return window->grabWindow().save(rest, "PNG") ? QStringLiteral("ok") : QStringLiteral("error: not written");
    }
    return QStringLiteral("error: unknown command %1").arg(verb);
}

// "add-widgets": "hidden", or "shown" and the kinds it offers; "add-widgets place KIND" presses that Place
// button and answers what the card then says; "add-widgets grab PATH" writes the window as a PNG file;
// "add-widgets close" closes the window as its close button does.
QString TestControl::answerAddWidgets(const QStringList& words) {
    QQuickWindow* window = host_.addWidgetsWindow();
    if (!window || !window->isVisible()) return QStringLiteral("hidden");
    if (words.isEmpty()) {
        QStringList offered{QStringLiteral("shown")};
        for (const QString& kind : {QStringLiteral("large"), QStringLiteral("small"), QStringLiteral("controls")}) {
            if (findItem(window, QStringLiteral("place_") + kind)) offered << kind;
        }
        return offered.join(QLatin1Char(' '));
    }
    if (words.front() == QLatin1String("grab") && words.size() == 2) {
        return window->grabWindow().save(words.at(1), "PNG") ? QStringLiteral("ok")
                                                             : QStringLiteral("error: not written");
    }
    if (words.front() == QLatin1String("close")) {
        window->close();
        return QStringLiteral("ok");
    }
    if (words.front() == QLatin1String("place") && words.size() == 2) {
        QQuickItem* button = findItem(window, QStringLiteral("place_") + words.at(1));
        if (!button) return QStringLiteral("error: no Place button for %1").arg(words.at(1));
        waitUntilLaidOut(*window, *button);
        platform::click(button);
        const QQuickItem* outcome = findItem(window, QStringLiteral("outcome_") + words.at(1));
        return outcome ? outcome->property("text").toString() : QStringLiteral("error: no outcome");
    }
    return QStringLiteral("error: add-widgets takes nothing, place KIND, grab PATH or close");
}

}  // namespace zentaro::widgethost
