// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GroupContainer.h"
#include "platform/WidgetCenter.h"
#include "platform/qt/SingleInstance.h"
#include "platform/qt/StoreWatcher.h"
#include "platform/qt/WidgetCenterWatcher.h"
#include "tests/support/TemporaryFolder.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

namespace zentaro::platform {
namespace {

// Exercises the parts that work between processes: a later start handing its link to the running
// one over a local socket, and watchers that report changes made to shared files. Both sides live
// in one process here, so a second thread or a second object on the same folder plays the other
// program. Signals arrive through the event loop of the test thread, which has to keep turning
// while a test waits.
TEST(SingleInstance, ALaterStartHandsItsLinkToTheRunningOne) {
    const QString path = SingleInstance::socketPathFor(groupContainerPath());
    SingleInstance running(path);
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &SingleInstance::linkReceived);

    // The later start runs in a thread of its own, as it would in its own process.
    bool handed = false;
    // The call may block for up to five seconds, so it cannot run on the thread whose event loop
    // serves the listening instance. The lambda writes to a local variable by reference, so the
    // thread must end before the test returns.
    QThread* later =
        QThread::create([&] { handed = SingleInstance(path).handToRunningInstance("vobrel://settings", 5000); });
    later->start();
    // Waits while still processing events, so the listening instance can take the link; wait()
    // alone would block this thread and its event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return later->isFinished(); }, 10000));
    // Joins the thread before it is deleted and before its result is read.
    later->wait();
    delete later;
    EXPECT_TRUE(handed);
    // Stops here if nothing arrived, since the next line reads the first entry.
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).toString(), "vobrel://settings");
}

TEST(SingleInstance, WithoutARunningOneTheStartListensItself) {
    const QString path = SingleInstance::socketPathFor(groupContainerPath());
    SingleInstance first(path);
    // Same order as a real start: first look for a running instance, and listen only when none
    // takes the link.
    EXPECT_FALSE(first.handToRunningInstance("vobrel://", 200));
    EXPECT_TRUE(first.listen());
}

TEST(SingleInstance, ASocketLeftByACrashedStartIsTakenOver) {
    const testing::TemporaryFolder folder;
    const QString path = QString::fromStdString((folder / "left.socket").string());
    {
        // A start that bound its socket and died: the file stays, nobody listens.
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The structure starts zeroed and one byte is held back, so the path stays terminated.
        std::strncpy(address.sun_path, path.toUtf8().constData(), sizeof(address.sun_path) - 1);
        // Binding creates the socket file, and closing the descriptor does not remove it. The next
        // listen() therefore finds the path already taken.
        ASSERT_EQ(::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::close(descriptor);
    }
    SingleInstance next(path);
    ASSERT_TRUE(next.listen());
    QSignalSpy received(&next, &SingleInstance::linkReceived);
    bool handed = false;
    QThread* later =
        QThread::create([&] { handed = SingleInstance(path).handToRunningInstance("vobrel://history", 5000); });
    later->start();
    EXPECT_TRUE(received.wait(5000));
    later->wait();
    delete later;
    EXPECT_TRUE(handed);
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).toString(), "vobrel://history");
}

TEST(SingleInstance, ALinkLongerThanTheLimitIsDropped) {
    const QString path = SingleInstance::socketPathFor(groupContainerPath());
    SingleInstance running(path);
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &SingleInstance::linkReceived);
    // Starts as true, so the false expected below has to come from the call itself.
    bool handed = true;
    // The prefix alone puts the link nine bytes over the limit.
    const QString tooLong = QStringLiteral("vobrel://") + QString(SingleInstance::maximumLinkBytes, QLatin1Char('x'));
    QThread* later = QThread::create([&] { handed = SingleInstance(path).handToRunningInstance(tooLong, 5000); });
    later->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return later->isFinished(); }, 10000));
    later->wait();
    delete later;
    EXPECT_FALSE(handed);
    EXPECT_EQ(received.count(), 0);
}

TEST(SingleInstance, EachSharedFolderHasItsOwnSocket) {
    EXPECT_NE(SingleInstance::socketPathFor("/tmp/a"), SingleInstance::socketPathFor("/tmp/b"));
    // A trailing slash must not matter, or two starts on the same folder would miss each other.
    EXPECT_EQ(SingleInstance::socketPathFor("/tmp/a"), SingleInstance::socketPathFor("/tmp/a/"));
}

TEST(StoreWatcher, SignalsWhenTheWriteAheadLogChanges) {
    const testing::TemporaryFolder folder;
    const auto store = folder / "defaults.sqlite";
    std::ofstream(store) << "";
    StoreWatcher watcher(store);
    QSignalSpy changed(&watcher, &StoreWatcher::changed);
    // The log does not exist yet when the watcher is built, so its creation must be noticed as
    // well as later appends. In write-ahead mode SQLite writes commits to this file first and may
    // leave the main file untouched.
    std::ofstream(folder / "defaults.sqlite-wal") << "frame";
    EXPECT_TRUE(changed.wait(5000));
    changed.clear();
    std::ofstream(folder / "defaults.sqlite-wal", std::ios::app) << "another frame";
    EXPECT_TRUE(changed.wait(5000));
}

TEST(WidgetCenterWatcher, SeesReloadsAndPlacementsOfOtherCentres) {
    const testing::TemporaryFolder folder;
    WidgetCenter host(folder.path());
    WidgetCenterWatcher watcher(host);
    QSignalSpy reloads(&watcher, &WidgetCenterWatcher::reloadRequested);
    QSignalSpy placements(&watcher, &WidgetCenterWatcher::placedWidgetsChanged);

    // A separate object on the same folder stands for the other program, so the news can reach the
    // watcher only through what is shared there.
    WidgetCenter app(folder.path());
    ASSERT_TRUE(app.reloadAllTimelines());
    EXPECT_TRUE(reloads.wait(5000));
    ASSERT_TRUE(WidgetCenter(folder.path()).setPlacedWidgets({{"CWidget", "large"}}));
    EXPECT_TRUE(placements.wait(5000));
}

}  // namespace
}  // namespace zentaro::platform
