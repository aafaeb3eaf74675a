// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/QuickTestSupport.h"

#include "keypad/KeyPress.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QQmlContext>
#include <QTest>

#include <algorithm>
#include <memory>

namespace zentaro::testing {

// Gives Qt Quick tests a private environment, sessions over it and a helper object that QML can
// call. QuickTestSetup points the environment at its temporary folder on construction, builds the
// sessions and then the helper when the application exists, and hands both to each engine. The
// helper works on those same sessions by reference, so they must outlive it, and the cleanup takes
// them down in reverse order.
void useTemporarySharedFolder(const QTemporaryDir& folder) {
    qputenv("ZENTARO_GROUP_DIR", folder.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", folder.path().toUtf8());
    // Placing a widget turns on starting the host at login: in the test's folder, not the user's.
    qputenv("XDG_CONFIG_HOME", (folder.path() + QStringLiteral("/config")).toUtf8());
    qputenv("LC_ALL", "en_US.UTF-8");
    qunsetenv("VOBREL_SYSTEM_VERSION");
}

QuickTestSupport::QuickTestSupport(TestSessions& sessions, QString pictures)
    : sessions_(sessions), pictures_(std::move(pictures)) {}

// The engine only refers to this object, which must stay alive while QML uses "testSupport".
void QuickTestSupport::exposeTo(QQmlEngine& engine) {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    sessions_.surfaces().exposeTo(engine);
    engine.rootContext()->setContextProperty(QStringLiteral("testSupport"), this);
}

// Reading the property also creates the folder, missing parents included, so pictures can be saved
// there directly.
QString QuickTestSupport::screenshotDirectory() const {
    const QString directory = qEnvironmentVariable("ZENTARO_SCREENSHOT_DIR", QDir::temp().filePath(pictures_));
    QDir().mkpath(directory);
    return directory;
}

// A missing key and a stored empty text both give "".
QString QuickTestSupport::string(const QString& key) const {
    return QString::fromStdString(sessions_.core().userDefaults().string(key.toStdString()).value_or(""));
}

void QuickTestSupport::setString(const QString& key, const QString& text) {
    sessions_.core().userDefaults().set(key.toStdString(), text.toStdString());
}

// Looks under the XDG_CONFIG_HOME set above: "vobrel-today" means
// config/autostart/vobrel-today.desktop in the test's folder.
bool QuickTestSupport::hasAutostartEntry(const QString& desktopId) const {
    return QFileInfo(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/") + desktopId +
                     QStringLiteral(".desktop"))
        .isFile();
}

bool QuickTestSupport::saveScreenshot(QQuickWindow* window, const QString& path) const {
    return window && window->grabWindow().save(path, "PNG");
}

QColor QuickTestSupport::pixel(QQuickWindow* window, qreal x, qreal y) const {
    const QImage image = window->grabWindow();
    // Coordinates are in window units but the picture is in device pixels: at a ratio of 2, x = 10
    // reads column 20.
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}

int QuickTestSupport::colouredPixels(QQuickWindow* window) const {
    // In this format each pixel is one 32-bit QRgb, which the cast below relies on.
    const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int high = std::max({qRed(line[x]), qGreen(line[x]), qBlue(line[x])});
            const int low = std::min({qRed(line[x]), qGreen(line[x]), qBlue(line[x])});
            // The spread between the strongest and weakest channel must exceed 100: (255, 165, 0)
            // has 255 and counts, (200, 180, 150) has 50 and does not.
            count += high - low > 100 ? 1 : 0;
        }
    }
    return count;
}

bool QuickTestSupport::waitUntilStill(QQuickWindow* window, int timeoutMilliseconds) const {
    if (!window) return false;
    // Still: the same picture for longer than a transition of the app takes to begin once the last one
    // ended (a page fades in after it has loaded), not merely two equal pictures in a row.
    constexpr qint64 quietMilliseconds = 400;
    // One timer limits the whole wait, the other measures the time since the last change.
    QElapsedTimer total;
    QElapsedTimer quiet;
    total.start();
    quiet.start();
    QImage before = window->grabWindow();
    while (total.elapsed() < timeoutMilliseconds) {
        // Runs the event loop between pictures, so animations can go on.
        QTest::qWait(20);
        QImage now = window->grabWindow();
        if (now != before) {
            before = std::move(now);
            quiet.restart();
        } else if (quiet.elapsed() >= quietMilliseconds) {
            return true;
        }
    }
    return false;
}

bool QuickTestSupport::waitForPresses(int timeoutMilliseconds) {
    // Input still queued must be handled first, so that the presses it causes are handed over
    // before the callback below.
    QCoreApplication::processEvents();
    // Shared with the callback, which may still run after a timeout has ended this method.
    auto done = std::make_shared<bool>(false);
    sessions_.surfaces().keyPress().afterPresses([] { return true; }, this, [done] { *done = true; });
    return QTest::qWaitFor([done] { return *done; }, timeoutMilliseconds);
}

QuickTestSetup::QuickTestSetup(SupportMaker makeSupport, bool transparentWindows)
    : makeSupport_(std::move(makeSupport)), transparentWindows_(transparentWindows) {
    // Before the application exists: starting, it looks up its runtime folder and, finding none, makes one
    // in the shared temporary directory.
    useTemporarySharedFolder(folder_);
}

QuickTestSetup::~QuickTestSetup() = default;

void QuickTestSetup::applicationAvailable() {
    // Must come before the windows are created, as the default applies to new ones only.
    if (transparentWindows_) QQuickWindow::setDefaultAlphaBuffer(true);
    // The sessions come first because the helper is made with a reference to them.
    sessions_.emplace(folder_.path().toStdString());
    support_ = makeSupport_(*sessions_);
}

// Needs the helper, so applicationAvailable must have run.
void QuickTestSetup::qmlEngineAvailable(QQmlEngine* engine) { support_->exposeTo(*engine); }

void QuickTestSetup::cleanupTestCase() {
    // The helper refers to the sessions and so goes before them.
    support_.reset();
    sessions_.reset();  // the presses made are written and the press thread ends
}

}  // namespace zentaro::testing
