// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/vobrel-today/TodayTestControl.h"

#include "platform/GroupContainer.h"
#include "platform/WidgetCenter.h"
#include "platform/qt/TestItems.h"
#include "platform/qt/TestVerbs.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace zentaro::todayhost {
namespace {

using platform::findItem;
using platform::waitUntilLaidOut;

// Turns one line of test input into one action on the live panel window, or one reading of it, and
// returns the reply text. The constructor gives the standard input reader a callback into
// answer(), which builds a table of verbs and lets platform::answerTestLine choose among them.
// Items are looked up by name again for each line, so a reply reflects the scene as it is then.
// Those item names and property names are plain strings: renaming one in the QML breaks a verb
// without a compile error.
QString rectText(const QRectF& rect) {
    return QStringLiteral("%1,%2,%3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

}  // namespace

// window_ is declared before input_, so it is already bound when the callback that reads it is
// handed over. The window is held by reference and must outlive this object.
TodayTestControl::TodayTestControl(QQuickWindow& window, QObject* parent)
    : QObject(parent), window_(window), input_([this](const QString& line) { return answer(line); }) {}

QString TodayTestControl::answer(const QString& line) {
    QQuickItem* root = window_.contentItem();
    // A missing property reads as null, and then each verb is refused, even one such as "hide"
    // that does not use the controller.
    const QObject* controller = window_.property("controller").value<QObject*>();
    if (!controller) return QStringLiteral("error: the panel has no controller");
    // Shared by "expand" and "compact". One switch serves both directions, so a click in the
    // wanted mode would leave it again: the current mode is checked first, and "compact" on a
    // compact panel answers "error: already compact".
    const auto switchMode = [&](bool wantExpanded) {
        if (controller->property("expanded").toBool() == wantExpanded)
            return QStringLiteral("error: already %1").arg(wantExpanded ? "expand" : "compact");
        QQuickItem* modeSwitch = findItem(root, QStringLiteral("modeSwitch"));
        if (!modeSwitch || !modeSwitch->isVisible()) return QStringLiteral("error: no Show More / Show Less");
        // The switch may just have moved with a change of layout, so the click waits until it has
        // its final place.
        waitUntilLaidOut(window_, *modeSwitch);
        platform::click(modeSwitch);
        return QStringLiteral("ok");
    };
    // The lambdas hold references to locals of this call, so the table must not be kept after it
    // returns.
    const platform::TestVerb verbs[] = {
        {"press",
         [&](const QString& key) {
             // The identifier is appended as it stands: for the key 7 the item sought is "key 7".
             QQuickItem* item = findItem(root, QStringLiteral("key ") + key);
             if (!item) return QStringLiteral("error: no key %1").arg(key);
             waitUntilLaidOut(window_, *item);
             platform::click(item);
             return QStringLiteral("ok");
         }},
        {"display",
         [&](const QString&) {
             const QQuickItem* topLine = findItem(root, QStringLiteral("topLine"));
             const QQuickItem* display = findItem(root, QStringLiteral("display"));
             if (!topLine || !display) return QStringLiteral("error: the panel has no display");
             // The top line follows a tab only when it says something ("Error"), as the tests write it.
             const QString top = topLine->property("text").toString();
             const QString shown = display->property("plainText").toString();
             return top.isEmpty() ? shown : shown + QLatin1Char('\t') + top;
         }},
        {"notice", [&](const QString&) { return platform::noticeForTest(window_); }},
        {"hide",
         [&](const QString&) {
             window_.hide();
             return QStringLiteral("ok");
         }},
        {"shown",
         [&](const QString&) { return window_.isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"); }},
        {"close",
         [&](const QString&) {
             // As the window manager's close button: the panel quits after this answer.
             QMetaObject::invokeMethod(&window_, &QQuickWindow::close, Qt::QueuedConnection);
             // The close is only queued here; a direct call would run before this reply could be
             // returned.
             return QStringLiteral("ok");
         }},
        {"show",
         [&](const QString&) {
             window_.show();
             window_.raise();
             window_.requestActivate();
             return QStringLiteral("ok");
         }},
        {"expand", [&](const QString&) { return switchMode(true); }},
        {"compact", [&](const QString&) { return switchMode(false); }},
        {"mode",
         [&](const QString&) {
             QQuickItem* view = findItem(root, QStringLiteral("todayView"));
             if (!view) return QStringLiteral("error: the panel has no calculator");
             // Mapped to the scene, the rectangle includes the offsets of all the parent items.
             // One at 10,40 that is 340 wide and 330 high is written "10,40,340x330".
             const QRectF place = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
             return QStringLiteral("%1 %2x%3 %4")
                 .arg(controller->property("expanded").toBool() ? QStringLiteral("expanded")
                                                                : QStringLiteral("compact"))
                 .arg(window_.width())
                 .arg(window_.height())
                 .arg(rectText(place));
         }},
        {"appearance",
         [&](const QString&) {
             // The appearance is inferred from the text colour: a white label has lightness 1.0
             // and so means "dark", while exactly 0.5 counts as "light". A missing view and an
             // unreadable colour both end as an invalid QColor and share one error.
             QQuickItem* view = findItem(root, QStringLiteral("todayView"));
             const QColor label = view ? view->property("labelColor").value<QColor>() : QColor();
             if (!label.isValid()) return QStringLiteral("error: the panel has no calculator");
             return label.lightnessF() > 0.5 ? QStringLiteral("dark") : QStringLiteral("light");
         }},
        {"grab", [&](const QString& path) { return platform::grabForTest(window_, path); }},
        {"reload-generation",
         [](const QString&) {
             return QString::number(platform::WidgetCenter(platform::groupContainerPath()).reloadGeneration());
         }},
    };
    return platform::answerTestLine(verbs, line);
}

}  // namespace zentaro::todayhost
