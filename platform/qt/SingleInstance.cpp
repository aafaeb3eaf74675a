#include "platform/qt/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

#include <unistd.h>

#include <memory>

namespace zentaro::platform {

QString SingleInstance::socketPathFor(const std::filesystem::path& groupContainer) {
    std::error_code ignored;
    std::string canonical = std::filesystem::weakly_canonical(groupContainer, ignored).lexically_normal().string();
    while (canonical.size() > 1 && canonical.back() == '/') canonical.pop_back();
    const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(canonical),
                                                     QCryptographicHash::Sha256)
                                .toHex()
                                .left(16);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists()) {
        return QDir(runtime).filePath(QStringLiteral("vobrel-%1.socket").arg(QString::fromLatin1(hash)));
    }
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("vobrel-%1-%2.socket").arg(::getuid()).arg(QString::fromLatin1(hash)));
}

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

bool SingleInstance::handToRunningInstance(const QString& link, int timeoutMilliseconds) const {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(timeoutMilliseconds)) return false;
    socket.write(link.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMilliseconds)) return false;
    // The running instance answers once it has the link, so this start may quit without losing it.
    if (!socket.waitForReadyRead(timeoutMilliseconds)) return false;
    return socket.readAll().startsWith("ok");
}

bool SingleInstance::listen() {
    if (server_.listen(socketPath_)) return true;
    if (handToRunningInstance(QString(), 500)) return false;  // another instance is alive after all
    QLocalServer::removeServer(socketPath_);
    return server_.listen(socketPath_);
}

void SingleInstance::accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
            received->append(socket->readAll());
            if (received->size() > maximumLinkBytes) {
                socket->abort();
                return;
            }
            const qsizetype end = received->indexOf('\n');
            if (end < 0) return;
            socket->write("ok\n");
            socket->flush();
            socket->disconnectFromServer();
            emit linkReceived(QString::fromUtf8(received->left(end)));
        });
    }
}

}  // namespace zentaro::platform
