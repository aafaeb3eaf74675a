// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/SingleInstance.h"

#include "platform/XdgDirectories.h"
#include "platform/qt/LogCategories.h"

#include <QCryptographicHash>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace zentaro::platform {

namespace {

std::optional<sockaddr_un> addressOf(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.isEmpty() || static_cast<std::size_t>(encoded.size()) >= sizeof(address.sun_path)) return std::nullopt;
    std::memcpy(address.sun_path, encoded.constData(), static_cast<std::size_t>(encoded.size()));
    return address;
}

// Waits until the descriptor is ready for `events`, within what is left of the deadline.
bool waitFor(int descriptor, short events, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd entry{descriptor, events, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
        if (ready > 0) return (entry.revents & (events | POLLHUP | POLLERR)) != 0;
        if (ready < 0 && errno != EINTR) return false;
    }
}

// Only a process of the same user may hand over a link, or be handed one.
bool peerIsThisUser(int descriptor) {
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    return ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && credentials.uid == ::getuid();
}

bool isPrivate(const struct stat& status) {
    return S_ISDIR(status.st_mode) && status.st_uid == ::getuid() && (status.st_mode & 07777) == 0700;
}

// $XDG_RUNTIME_DIR as the base directory rules require it: a folder itself (not a link to one), the user's
// own, mode 0700. Anything else may be shared with other users, who could listen at the socket's name.
bool runtimeFolderIsPrivate(const std::filesystem::path& folder) {
    struct stat status {};
    return folder.is_absolute() && ::lstat(folder.c_str(), &status) == 0 && isPrivate(status);
}

// A folder of the user's own for the sockets, made with mode 0700 when missing; a folder of the user's with a
// wider mode is narrowed. False when something else is at its name: a link is never followed.
bool makePrivateFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder.parent_path(), ignored);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return false;
    struct stat status {};
    const bool mine = ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid();
    const bool narrowed = mine && ((status.st_mode & 07777) == 0700 || ::fchmod(descriptor, 0700) == 0);
    ::close(descriptor);
    return narrowed;
}

// What is at the socket's name may be connected to: a socket of the user's own, not a link to one elsewhere.
bool isOwnSocket(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode) &&
           status.st_uid == ::getuid();
}

}  // namespace

QString SingleInstance::socketPathFor(const std::filesystem::path& groupContainer) {
    std::error_code ignored;
    std::string canonical = std::filesystem::weakly_canonical(groupContainer, ignored).lexically_normal().string();
    while (canonical.size() > 1 && canonical.back() == '/') canonical.pop_back();
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(canonical), QCryptographicHash::Sha256).toHex().left(16);
    const std::string name = "vobrel-" + hash.toStdString() + ".socket";
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtimeFolderIsPrivate(runtime)) {
        return QFile::decodeName((std::filesystem::path(runtime) / name).c_str());
    }
    const std::filesystem::path own = xdgCacheHome() / "zentaro" / "sockets";
    if (makePrivateFolder(own)) return QFile::decodeName((own / name).c_str());
    return {};
}

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)) {}

SingleInstance::~SingleInstance() {
    while (!connections_.empty()) close(connections_.begin()->first);
    if (listening_ >= 0) {
        listenNotifier_.reset();
        ::close(listening_);
        ::unlink(QFile::encodeName(socketPath_).constData());
    }
}

bool SingleInstance::handToRunningInstance(const QString& link, int timeoutMilliseconds) const {
    const std::optional<sockaddr_un> address = addressOf(socketPath_);
    if (!address || !isOwnSocket(socketPath_)) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0) return false;
    bool accepted = false;
    // A local connect completes at once or fails at once (no listener, or its backlog is full).
    const bool connected = ::connect(descriptor, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0 ||
                           (errno == EAGAIN && waitFor(descriptor, POLLOUT, deadline));
    // Whoever listens must be this user, or nothing is handed over and this start goes on as the only one.
    if (connected && !peerIsThisUser(descriptor)) {
        qCWarning(logging::platform, "%s is held by another user; not handing anything over",
                  qUtf8Printable(socketPath_));
    } else if (connected) {
        QByteArray message = link.toUtf8() + '\n';
        const char* next = message.constData();
        qsizetype left = message.size();
        while (left > 0 && waitFor(descriptor, POLLOUT, deadline)) {
            const ssize_t written = ::send(descriptor, next, static_cast<std::size_t>(left), MSG_NOSIGNAL);
            if (written < 0 && errno != EAGAIN && errno != EINTR) break;
            if (written > 0) {
                next += written;
                left -= written;
            }
        }
        // The running instance answers once it has the link, so this start may quit without losing it.
        char answer[3] = {};
        std::size_t got = 0;
        while (left == 0 && got < sizeof(answer) && waitFor(descriptor, POLLIN, deadline)) {
            const ssize_t read = ::recv(descriptor, answer + got, sizeof(answer) - got, 0);
            if (read <= 0 && !(read < 0 && (errno == EAGAIN || errno == EINTR))) break;
            if (read > 0) got += static_cast<std::size_t>(read);
        }
        accepted = got >= 2 && answer[0] == 'o' && answer[1] == 'k';
    }
    ::close(descriptor);
    return accepted;
}

bool SingleInstance::listen() {
    if (listening_ >= 0) return true;
    if (bindAndListen()) return true;
    if (handToRunningInstance(QString(), 500)) return false;  // another instance is alive after all
    // Left behind by one that crashed, or a link: only what is the user's own is cleared away.
    const QByteArray path = QFile::encodeName(socketPath_);
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0 || status.st_uid != ::getuid() ||
        !(S_ISSOCK(status.st_mode) || S_ISLNK(status.st_mode))) {
        return false;
    }
    ::unlink(path.constData());
    return bindAndListen();
}

bool SingleInstance::bindAndListen() {
    const std::optional<sockaddr_un> address = addressOf(socketPath_);
    if (!address) return false;
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0) return false;
    // Private to the user from the moment it exists, wherever the folder is.
    const mode_t previous = ::umask(0077);
    const bool bound = ::bind(descriptor, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0;
    ::umask(previous);
    if (!bound || ::listen(descriptor, 8) != 0) {
        ::close(descriptor);
        return false;
    }
    listening_ = descriptor;
    listenNotifier_ = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    connect(listenNotifier_.get(), &QSocketNotifier::activated, this, &SingleInstance::acceptWaiting);
    return true;
}

void SingleInstance::acceptWaiting() {
    for (;;) {
        const int descriptor = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (descriptor < 0) return;
        if (!peerIsThisUser(descriptor)) {
            ::close(descriptor);
            continue;
        }
        Connection& connection = connections_[descriptor];
        connection.notifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
        connect(connection.notifier.get(), &QSocketNotifier::activated, this,
                [this, descriptor] { readFrom(descriptor); });
    }
}

void SingleInstance::readFrom(int descriptor) {
    Connection& connection = connections_.at(descriptor);
    char buffer[4096];
    for (;;) {
        const ssize_t read = ::recv(descriptor, buffer, sizeof(buffer), 0);
        if (read > 0) {
            connection.received.append(buffer, read);
            if (connection.received.size() > maximumLinkBytes) return close(descriptor);
            continue;
        }
        if (read < 0 && (errno == EAGAIN || errno == EINTR)) break;
        // Ended or failed before a whole line: nothing was handed over.
        if (!connection.received.contains('\n')) return close(descriptor);
        break;
    }
    const qsizetype end = connection.received.indexOf('\n');
    if (end < 0) return;
    const QString link = QString::fromUtf8(connection.received.left(end));
    ::send(descriptor, "ok\n", 3, MSG_NOSIGNAL);
    close(descriptor);
    emit linkReceived(link);
}

void SingleInstance::close(int descriptor) {
    const auto found = connections_.find(descriptor);
    if (found == connections_.end()) return;
    found->second.notifier.reset();
    connections_.erase(found);
    ::close(descriptor);
}

}  // namespace zentaro::platform
