#include "deliverables/vobrel-today/TodayTestControl.h"

#include "platform/qt/TestItems.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace zentaro::todayhost {
namespace {

using platform::findItem;
using platform::waitUntilLaidOut;

QString rectText(const QRectF& rect) {
    return QStringLiteral("%1,%2,%3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

}  // namespace

TodayTestControl::TodayTestControl(QQuickWindow& window, QObject* parent)
    : QObject(parent), window_(window), input_([this](const QString& line) { return answer(line); }) {}

QString TodayTestControl::answer(const QString& line) {
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) return QStringLiteral("error: empty command");
    const QString& verb = words.front();
    const QString rest = words.mid(1).join(QLatin1Char(' '));
    QQuickItem* root = window_.contentItem();
    const QObject* controller = window_.property("controller").value<QObject*>();
    if (!controller) return QStringLiteral("error: the panel has no controller");

    if (verb == QLatin1String("press")) {
        QQuickItem* key = findItem(root, QStringLiteral("key ") + rest);
        if (!key) return QStringLiteral("error: no key %1").arg(rest);
        waitUntilLaidOut(window_, *key);
        platform::click(key);
        return QStringLiteral("ok");
    }
    if (verb == QLatin1String("display")) {
        const QQuickItem* topLine = findItem(root, QStringLiteral("topLine"));
        const QQuickItem* display = findItem(root, QStringLiteral("display"));
        if (!topLine || !display) return QStringLiteral("error: the panel has no display");
        return display->property("plainText").toString() + QLatin1Char('\t') + topLine->property("text").toString();
    }
    if (verb == QLatin1String("notice")) {
        const QQuickItem* notice = findItem(root, QStringLiteral("noticeText"));
        return notice && notice->isVisible() ? notice->property("text").toString() : QString();
    }
    if (verb == QLatin1String("hide")) {
        window_.hide();
        return QStringLiteral("ok");
    }
    if (verb == QLatin1String("shown")) {
        return window_.isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
    }
    if (verb == QLatin1String("close")) {
        // As the window manager's close button: the panel quits after this answer.
        QMetaObject::invokeMethod(&window_, &QQuickWindow::close, Qt::QueuedConnection);
        return QStringLiteral("ok");
    }
    if (verb == QLatin1String("show")) {
        window_.show();
        window_.raise();
        window_.requestActivate();
        return QStringLiteral("ok");
    }
    if (verb == QLatin1String("expand") || verb == QLatin1String("compact")) {
        const bool wantExpanded = verb == QLatin1String("expand");
        if (controller->property("expanded").toBool() == wantExpanded)
            return QStringLiteral("error: already %1").arg(verb);
        QQuickItem* modeSwitch = findItem(root, QStringLiteral("modeSwitch"));
        if (!modeSwitch || !modeSwitch->isVisible()) return QStringLiteral("error: no Show More / Show Less");
        waitUntilLaidOut(window_, *modeSwitch);
        platform::click(modeSwitch);
        return QStringLiteral("ok");
    }
    if (verb == QLatin1String("mode")) {
        QQuickItem* view = findItem(root, QStringLiteral("todayView"));
        if (!view) return QStringLiteral("error: the panel has no calculator");
        const QRectF place = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        return QStringLiteral("%1 %2x%3 %4")
            .arg(controller->property("expanded").toBool() ? QStringLiteral("expanded") : QStringLiteral("compact"))
            .arg(window_.width())
            .arg(window_.height())
            .arg(rectText(place));
    }
    if (verb == QLatin1String("appearance")) {
        QQuickItem* view = findItem(root, QStringLiteral("todayView"));
        const QColor label = view ? view->property("labelColor").value<QColor>() : QColor();
        if (!label.isValid()) return QStringLiteral("error: the panel has no calculator");
        return label.lightnessF() > 0.5 ? QStringLiteral("dark") : QStringLiteral("light");
    }
    if (verb == QLatin1String("grab")) {
        if (rest.isEmpty()) return QStringLiteral("error: grab needs a path");
        return window_.grabWindow().save(rest, "PNG") ? QStringLiteral("ok") : QStringLiteral("error: not written");
    }
    return QStringLiteral("error: unknown command %1").arg(verb);
}

}  // namespace zentaro::todayhost
