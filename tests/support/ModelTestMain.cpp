// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every GoogleTest program of Qt models: a Qt application, and a fresh shared folder for each
// test, which runs in a process of its own and builds its sessions over that folder.
#include "tests/support/TemporaryFolder.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Set here rather than in the test's environment list, which test discovery cuts at its first variable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    const zentaro::testing::TemporaryFolder folder;
    ::setenv("ZENTARO_GROUP_DIR", folder.path().c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    // Placing a widget turns on starting the host at login: in the test's folder, not the user's.
    ::setenv("XDG_CONFIG_HOME", (folder.path() / "config").c_str(), 1);
    ::setenv("LC_ALL", "en_US.UTF-8", 1);
    ::unsetenv("VOBREL_SYSTEM_VERSION");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
