#include "platform/qt/TestVerbs.h"

#include "platform/qt/TestItems.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

namespace zentaro::platform {

QString answerTestLine(std::span<const TestVerb> verbs, const QString& line) {
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty()) return QStringLiteral("error: empty command");
    const qsizetype space = trimmed.indexOf(QLatin1Char(' '));
    const QString verb = space < 0 ? trimmed : trimmed.left(space);
    const QString rest = space < 0 ? QString() : trimmed.mid(space + 1).trimmed();
    for (const TestVerb& each : verbs) {
        if (verb == QLatin1String(each.verb)) return each.answer(rest);
    }
    return QStringLiteral("error: unknown command %1").arg(verb);
}

QString grabForTest(QQuickWindow& window, const QString& path) {
    if (path.isEmpty()) return QStringLiteral("error: grab needs a path");
    return window.grabWindow().save(path, "PNG") ? QStringLiteral("ok") : QStringLiteral("error: not written");
}

QString noticeForTest(QQuickWindow& window) {
    const QQuickItem* notice = findItem(&window, QStringLiteral("noticeText"));
    return notice && notice->isVisible() ? notice->property("text").toString() : QString();
}

}  // namespace zentaro::platform
