#include "deliverables/vobrel-widgets/TestControl.h"

#include "deliverables/vobrel-widgets/TestItems.h"
#include "deliverables/vobrel-widgets/WidgetHost.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace zentaro::widgethost {

TestControl::TestControl(WidgetHost& host, QObject* parent)
    : QObject(parent), host_(host), input_([this](const QString& line) { return answer(line); }) {}

QString TestControl::answer(const QString& line) {
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) return QStringLiteral("error: empty command");
    const QString& verb = words.front();
    if (verb == QLatin1String("windows")) {
        QStringList names;
        for (const widgetui::Placeable placeable : host_.shown()) names << QString::fromLatin1(widgetui::placeableName(placeable));
        return names.join(QLatin1Char(' '));
    }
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
        WidgetHost::click(key);
        return QStringLiteral("ok");
    }
    if (verb == QLatin1String("label")) {
        QQuickItem* control = findItem(window, QStringLiteral("control ") + rest);
        QQuickItem* label = findItem(control, QStringLiteral("actionLabel"));
        if (!label) return QStringLiteral("error: no display control %1").arg(rest);
        return label->isVisible() ? label->property("text").toString() : QStringLiteral("(none)");
    }
    if (verb == QLatin1String("grab")) {
        if (rest.isEmpty()) return QStringLiteral("error: grab needs a path");
        return window->grabWindow().save(rest, "PNG") ? QStringLiteral("ok") : QStringLiteral("error: not written");
    }
    return QStringLiteral("error: unknown command %1").arg(verb);
}

}  // namespace zentaro::widgethost
