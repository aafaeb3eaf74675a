// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the Qt Quick tests of every surface share: a shared folder of their own, the links the views open,
// and what the QML cannot reach by itself (the store, pictures of the windows).
#include "tests/support/TestSessions.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace zentaro::testing {

// Points the process at a new shared folder and a fixed locale, away from the user's data and settings.
void useTemporarySharedFolder(const QTemporaryDir& folder);

// The tests' helper object, given to the QML as "testSupport"; each test program adds what its surface needs.
class QuickTestSupport : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString screenshotDirectory READ screenshotDirectory CONSTANT)
    Q_PROPERTY(QStringList openedLinks READ openedLinks)
public:
    // `pictures` names the folder for screenshots when ZENTARO_SCREENSHOT_DIR does not.
    QuickTestSupport(TestSessions& sessions, QString pictures);

    // Gives the engine the project's QML modules, the sessions and this object as "testSupport".
    void exposeTo(QQmlEngine& engine);
    TestSessions& sessions() const { return sessions_; }

    QString screenshotDirectory() const;
    QStringList openedLinks() const { return sessions_.links().opened; }
    Q_INVOKABLE void clearLinks() { sessions_.links().opened.clear(); }
    // Makes the links refused from now on, as on a desktop with no program for them.
    Q_INVOKABLE void refuseLinks(bool refused) { sessions_.links().refuses = refused; }

    Q_INVOKABLE QString string(const QString& key) const;
    // Writes a stored text as another program would.
    Q_INVOKABLE void setString(const QString& key, const QString& text);

    // The window as drawn, written to a PNG file.
    Q_INVOKABLE bool saveScreenshot(QQuickWindow* window, const QString& path) const;
    // The colour of one pixel of the window as drawn.
    Q_INVOKABLE QColor pixel(QQuickWindow* window, qreal x, qreal y) const;
    // How many pixels of the window as drawn are strongly coloured (orange, say), not grey or tinted.
    Q_INVOKABLE int colouredPixels(QQuickWindow* window) const;
    // Waits until the window has drawn the same picture for a moment (transitions and fades have ended);
    // false when it still changes after the timeout.
    Q_INVOKABLE bool waitUntilStill(QQuickWindow* window, int timeoutMilliseconds = 5000) const;
    // Handles the events waiting, then waits until every job handed to the press thread so far is done.
    Q_INVOKABLE bool waitForPresses(int timeoutMilliseconds = 5000);
    // Whether the test's autostart folder holds the entry of that program ("vobrel-today").
    Q_INVOKABLE bool hasAutostartEntry(const QString& desktopId) const;

private:
    TestSessions& sessions_;
    QString pictures_;
};

// What each Qt Quick test program's main sets up: a shared folder of its own with the sessions over it, and
// its test support in every engine. The sessions go while the application still runs.
class QuickTestSetup : public QObject {
    Q_OBJECT
public:
    using SupportMaker = std::function<std::unique_ptr<QuickTestSupport>(TestSessions&)>;
    // `transparentWindows`: windows that can be transparent, as the widgets and the Today panel have.
    QuickTestSetup(SupportMaker makeSupport, bool transparentWindows);
    ~QuickTestSetup() override;

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);
    void cleanupTestCase();

private:
    SupportMaker makeSupport_;
    bool transparentWindows_;
    QTemporaryDir folder_;
    std::optional<TestSessions> sessions_;
    std::unique_ptr<QuickTestSupport> support_;
};

}  // namespace zentaro::testing
