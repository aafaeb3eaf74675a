// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/TestVerbs.h"

#include "platform/qt/TestItems.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>

namespace zentaro::platform {

namespace {

// "until COMMAND => EXPECTED": the command's answer once it is the expected one, or its last answer when
// ten seconds pass first. The answer is asked again after each event the program handles (a file watcher's
// notice, a timer, a frame), so a change that travels from another process is seen as it lands, without the
// asking side polling.
QString answerOnceExpected(std::span<const TestVerb> verbs, const QString& rest) {
    static const QString separator = QStringLiteral(" => ");
    const qsizetype at = rest.indexOf(separator);
    if (at < 0) return QStringLiteral("error: until needs COMMAND => EXPECTED");
    const QString command = rest.left(at);
    const QString expected = rest.mid(at + separator.size());
    constexpr int mostMilliseconds = 10000;
    const QDeadlineTimer deadline(mostMilliseconds);
    QString answer;
    // Compared as the asking side reads answers, without the white space at their ends.
    while ((answer = answerTestLine(verbs, command)).trimmed() != expected.trimmed() && !deadline.hasExpired()) {
        QEventLoop wait;
        QTimer::singleShot(std::max<qint64>(1, deadline.remainingTime()), &wait, &QEventLoop::quit);
        wait.processEvents(QEventLoop::WaitForMoreEvents);
    }
    return answer;
}

}  // namespace

QString answerTestLine(std::span<const TestVerb> verbs, const QString& line) {
    if (line.startsWith(QLatin1String("until "))) return answerOnceExpected(verbs, line.mid(6));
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
