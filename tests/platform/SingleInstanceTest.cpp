// SPDX-License-Identifier: GPL-3.0-or-later
// The single-instance channel against other users: a squatter at the socket's name, a link planted there, a
// listener of another user. Where this cannot switch users, the squatter runs as the same user in a
// world-writable folder; with root, a child of another user listens too.
#include "platform/qt/SingleInstance.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace zentaro::platform {
namespace {

using zentaro::testing::ScopedEnvironment;
using zentaro::testing::TemporaryFolder;

constexpr uid_t nobody = 65534;

// A socket listening at `path`, as any process could make one; -1 when it could not.
int listeningAt(const std::filesystem::path& path) {
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    if (::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(descriptor, 8) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// How many bytes reached a listener: every connection waiting on it is accepted and drained only now, after
// the sender has given up, so nothing is missed and nothing is waited for. No allocation: a forked child of
// this threaded process calls it too.
std::size_t bytesReceivedBy(int listener) {
    std::size_t received = 0;
    for (int connection; (connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        char buffer[256];
        ssize_t got = 0;
        while ((got = ::recv(connection, buffer, sizeof(buffer), MSG_DONTWAIT)) > 0) {
            received += static_cast<std::size_t>(got);
        }
        ::close(connection);
    }
    return received;
}

// The name an earlier version gave the socket in a runtime folder: predictable for anyone.
std::filesystem::path predictableName(const std::filesystem::path& runtime, const std::filesystem::path& group) {
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(group.string()), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return runtime / ("vobrel-" + hash.toStdString() + ".socket");
}

bool isPrivateFolderOfThisUser(const std::filesystem::path& folder) {
    struct stat status {};
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid() &&
           (status.st_mode & 07777) == 0700;
}

// A later start, as another process would make it, in a thread of its own while this one's loop runs.
bool handedOver(const QString& path, const QString& link) {
    bool handed = false;
    QThread* later = QThread::create([&] { handed = SingleInstance(path).handToRunningInstance(link, 5000); });
    later->start();
    const bool finished = QTest::qWaitFor([&] { return later->isFinished(); }, 10000);
    later->wait();
    delete later;
    return finished && handed;
}

class SingleInstanceTest : public ::testing::Test {
protected:
    SingleInstanceTest() {
        // A folder every user may write to, as /tmp is.
        std::filesystem::create_directory(shared_);
        std::filesystem::permissions(shared_, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
        environment_.set("XDG_CACHE_HOME", (folder_ / "cache").string());
    }

    TemporaryFolder folder_;
    std::filesystem::path shared_ = folder_ / "shared";
    std::filesystem::path group_ = folder_ / "group";
    ScopedEnvironment environment_;
};

// Only a runtime folder that is a folder of the user's own with mode 0700 holds the socket; otherwise the
// user's private folder does, and a squatter at the name it would have had receives nothing.
TEST_F(SingleInstanceTest, ASharedRuntimeFolderIsNotUsed) {
    const std::filesystem::path owned = folder_ / "owned";
    std::filesystem::create_directory(owned);
    std::filesystem::permissions(owned, std::filesystem::perms::owner_all);
    std::filesystem::create_directory(folder_ / "readable");
    std::filesystem::permissions(folder_ / "readable", std::filesystem::perms::owner_all |
                                                           std::filesystem::perms::group_read |
                                                           std::filesystem::perms::others_read);
    std::filesystem::create_directory_symlink(owned, folder_ / "link");
    const std::filesystem::path own = folder_ / "cache" / "zentaro" / "sockets";
    struct Row {
        const char* what;
        std::optional<std::string> runtime;
        std::filesystem::path folder;
    };
    const Row rows[] = {
        {"private", owned.string(), owned},
        {"world-writable", shared_.string(), own},
        {"readable by others", (folder_ / "readable").string(), own},
        {"a link to a private folder", (folder_ / "link").string(), own},
        {"relative", "owned", own},
        {"missing", (folder_ / "missing").string(), own},
        {"unset", std::nullopt, own},
    };
    for (const Row& row : rows) {
        environment_.set("XDG_RUNTIME_DIR", row.runtime);
        const std::filesystem::path socket = SingleInstance::socketPathFor(group_).toStdString();
        EXPECT_EQ(socket.parent_path(), row.folder) << row.what;
        EXPECT_TRUE(isPrivateFolderOfThisUser(socket.parent_path())) << row.what;
    }

    environment_.set("XDG_RUNTIME_DIR", shared_.string());
    const int squatter = listeningAt(predictableName(shared_, group_));
    ASSERT_GE(squatter, 0);
    const QString path = SingleInstance::socketPathFor(group_);
    EXPECT_FALSE(SingleInstance(path).handToRunningInstance("vobrel://secret", 1000));
    SingleInstance first(path);
    EXPECT_TRUE(first.listen());
    EXPECT_TRUE(handedOver(path, "vobrel://settings"));
    EXPECT_EQ(bytesReceivedBy(squatter), 0U);
    ::close(squatter);
}

// The private folder is made 0700, narrowed when the user's own is wider, and never used through a link.
TEST_F(SingleInstanceTest, ThePrivateFolderIsTheUsersOwnAndNoLink) {
    environment_.set("XDG_RUNTIME_DIR", std::nullopt);
    const std::filesystem::path own = folder_ / "cache" / "zentaro" / "sockets";
    std::filesystem::create_directories(own);
    std::filesystem::permissions(own, std::filesystem::perms::all);
    EXPECT_EQ(std::filesystem::path(SingleInstance::socketPathFor(group_).toStdString()).parent_path(), own);
    EXPECT_TRUE(isPrivateFolderOfThisUser(own));

    std::filesystem::remove(own);
    std::filesystem::create_directory_symlink(shared_, own);
    EXPECT_EQ(SingleInstance::socketPathFor(group_), QString()) << "a link is not followed";
    EXPECT_TRUE(std::filesystem::is_empty(shared_));
    EXPECT_EQ(std::filesystem::status(shared_).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::all);
}

// A link at the socket's name in a shared folder is not connected through: the listener it points at, the
// same user's or not, receives nothing, and the start listens in the link's place.
TEST_F(SingleInstanceTest, ALinkAtTheSocketsNameIsNotFollowed) {
    const int fake = listeningAt(shared_ / "fake.socket");
    ASSERT_GE(fake, 0);
    std::filesystem::create_symlink(shared_ / "fake.socket", shared_ / "vobrel.socket");
    const QString path = QString::fromStdString((shared_ / "vobrel.socket").string());
    EXPECT_FALSE(SingleInstance(path).handToRunningInstance("vobrel://secret", 1000));
    SingleInstance first(path);
    ASSERT_TRUE(first.listen());
    QSignalSpy received(&first, &SingleInstance::linkReceived);
    EXPECT_TRUE(handedOver(path, "vobrel://history"));
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).toString(), "vobrel://history");
    EXPECT_EQ(bytesReceivedBy(fake), 0U);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(shared_ / "fake.socket")));
    ::close(fake);
}

// A socket listening at `path` in a child process of another user (nobody). Asked, it tells how many bytes
// reached it; it is reaped at the latest when this object goes, whatever the test did before.
class OtherUsersListener {
public:
    explicit OtherUsersListener(const std::filesystem::path& path) {
        int toChild[2];
        int fromChild[2];
        if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) return;
        child_ = ::fork();
        if (child_ == 0) {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(2);
            const int listener = listeningAt(path);
            char go = 0;
            // The parent's end closing early (a failed test) ends the child too.
            if (listener < 0 || ::write(fromChild[1], "r", 1) != 1 || ::read(toChild[0], &go, 1) != 1) ::_exit(3);
            ::_exit(bytesReceivedBy(listener) == 0 ? 0 : 1);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        go_ = toChild[1];
        char ready = 0;
        listening_ = child_ > 0 && ::read(fromChild[0], &ready, 1) == 1;
        ::close(fromChild[0]);
    }
    ~OtherUsersListener() { reap(); }
    OtherUsersListener(const OtherUsersListener&) = delete;
    OtherUsersListener& operator=(const OtherUsersListener&) = delete;

    bool listening() const { return listening_; }
    // True when nothing reached it.
    bool receivedNothing() {
        const bool asked = ::write(go_, "g", 1) == 1;
        return reap() && asked;
    }

private:
    bool reap() {
        if (go_ >= 0) ::close(std::exchange(go_, -1));
        if (child_ <= 0) return false;
        int status = 0;
        const bool ended = ::waitpid(std::exchange(child_, -1), &status, 0) > 0;
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    pid_t child_ = -1;
    int go_ = -1;
    bool listening_ = false;
};

// A listener of another user gets nothing, even at a socket file that this user owns: the start checks who
// listens (SO_PEERCRED) before it sends, then goes on as the only one. Needs root to be another user.
TEST_F(SingleInstanceTest, AListenerOfAnotherUserGetsNothing) {
    if (::geteuid() != 0) GTEST_SKIP() << "switching users needs root; the same-user squatters are tested above";
    const std::filesystem::path socket = shared_ / "vobrel.socket";
    // The other user reaches the shared folder through the test's own.
    std::filesystem::permissions(folder_.path(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    OtherUsersListener other(socket);
    ASSERT_TRUE(other.listening());
    const QString path = QString::fromStdString(socket.string());
    // Its file is another user's: not connected to, and not removed.
    EXPECT_FALSE(SingleInstance(path).handToRunningInstance("vobrel://secret", 1000));
    EXPECT_FALSE(SingleInstance(path).listen());
    // Made this user's, the file still leads to the other user's listener: connected, then refused.
    ASSERT_EQ(::lchown(socket.c_str(), ::getuid(), ::getgid()), 0);
    EXPECT_FALSE(SingleInstance(path).handToRunningInstance("vobrel://secret", 1000));
    SingleInstance first(path);
    EXPECT_TRUE(first.listen()) << "the start goes on as the only one";
    EXPECT_TRUE(other.receivedNothing()) << "the other user's listener received the link";
}

}  // namespace
}  // namespace zentaro::platform
