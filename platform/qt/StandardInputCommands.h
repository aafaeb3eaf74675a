// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <functional>

namespace zentaro::platform {

// Lets a test drive a running program through its standard input: each line is handed to `answer`, whose
// reply goes to standard output as one line. The program quits when its input ends, so a test that goes
// away takes the program with it.
class StandardInputCommands : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<QString(const QString& line)>;

    explicit StandardInputCommands(Answer answer, QObject* parent = nullptr);

private:
    void readAvailable();

    Answer answer_;
    QSocketNotifier notifier_;
    QByteArray pending_;
};

}  // namespace zentaro::platform
