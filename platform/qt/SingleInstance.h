// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <filesystem>
#include <map>
#include <memory>

namespace zentaro::platform {

// One running app per user and shared folder. The first start listens on a local socket; a later start
// hands its link (possibly empty) to it and quits, and the running window shows itself and routes the link.
// Plain Unix sockets, so that the programs need no network library for it.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // Longest link accepted over the socket; anything longer is dropped.
    static constexpr qsizetype maximumLinkBytes = 64 * 1024;

    // The socket for `groupContainer`: in $XDG_RUNTIME_DIR when that is a folder of the user's own with mode
    // 0700, else in $XDG_CACHE_HOME/zentaro/sockets, made so (never through a link). Empty when neither can be
    // had: the program then runs on its own.
    static QString socketPathFor(const std::filesystem::path& groupContainer);

    explicit SingleInstance(QString socketPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when a running instance accepted the link. Only a socket of the user's own (not a link) is
    // connected to, and nothing is sent unless the listening process is the same user's (SO_PEERCRED).
    bool handToRunningInstance(const QString& link, int timeoutMilliseconds = 2000) const;
    // Becomes the running instance; a stale socket left by a crashed one (or a link of the user's) is removed
    // first, never another user's.
    bool listen();
    const QString& socketPath() const { return socketPath_; }

signals:
    // A later start handed over this link ("" when it was started without one).
    void linkReceived(const QString& link);

private:
    struct Connection {
        std::unique_ptr<QSocketNotifier> notifier;
        QByteArray received;
    };

    bool bindAndListen();
    void acceptWaiting();
    void readFrom(int descriptor);
    void close(int descriptor);

    QString socketPath_;
    int listening_ = -1;
    std::unique_ptr<QSocketNotifier> listenNotifier_;
    std::map<int, Connection> connections_;
};

}  // namespace zentaro::platform
