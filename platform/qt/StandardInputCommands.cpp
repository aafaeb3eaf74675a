// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/StandardInputCommands.h"

#include <QCoreApplication>

#include <unistd.h>
#include <cstdio>

namespace zentaro::platform {

// Answers standard input line by line as the event loop reports it readable. A line split between
// reads waits in pending_ for its newline, and several lines in one chunk are answered in order.
StandardInputCommands::StandardInputCommands(Answer answer, QObject* parent)
    : QObject(parent), answer_(std::move(answer)), notifier_(STDIN_FILENO, QSocketNotifier::Read) {
    connect(&notifier_, &QSocketNotifier::activated, this, &StandardInputCommands::readAvailable);
}

void StandardInputCommands::readAvailable() {
    char chunk[4096];
    const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (count <= 0) {
        // At its end the input stays readable, so the notifier would keep firing until the loop
        // stops.
        notifier_.setEnabled(false);
        QCoreApplication::quit();
        return;
    }
    pending_.append(chunk, static_cast<qsizetype>(count));
    qsizetype end = 0;
    while ((end = pending_.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(pending_.left(end));
        pending_.remove(0, end + 1);
        const QByteArray reply = answer_(line).toUtf8() + '\n';
        std::fwrite(reply.constData(), 1, static_cast<std::size_t>(reply.size()), stdout);
        // Output to a pipe is buffered, so an unflushed reply could leave the reader waiting.
        std::fflush(stdout);
    }
}

}  // namespace zentaro::platform
