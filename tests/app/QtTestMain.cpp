// GoogleTest with a Qt application: each test runs in a process of its own over a fresh shared folder,
// so the process-wide store instances start empty.
#include "tests/support/TemporaryFolder.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const zentaro::testing::TemporaryFolder folder;
    ::setenv("ZENTARO_GROUP_DIR", folder.path().c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    // Placing a widget turns on starting the host at login: in the test's folder, not the user's.
    ::setenv("XDG_CONFIG_HOME", (folder.path() / "config").c_str(), 1);
    ::unsetenv("VOBREL_SYSTEM_VERSION");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
