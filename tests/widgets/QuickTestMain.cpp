// Qt Quick tests of the widget views over a shared folder of their own, with what the QML cannot reach by
// itself: the store, the links opened, and where screenshots go.
#include "core/SharedInstances.h"
#include "core/UserDefaultsController.h"
#include "platform/qt/LinkOpener.h"
#include "widgetui/WidgetLinks.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(Zentaro_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Zentaro_KeypadPlugin)

namespace {

class RecordingLinkOpener final : public zentaro::platform::LinkOpener {
public:
    bool open(const QUrl& link) override {
        opened.append(link.toString());
        return true;
    }
    QStringList opened;
};

class TestSupport : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString screenshotDirectory READ screenshotDirectory CONSTANT)
    Q_PROPERTY(QStringList openedLinks READ openedLinks)
public:
    explicit TestSupport(RecordingLinkOpener& opener) : opener_(opener) {}

    QString screenshotDirectory() const {
        const QString directory =
            qEnvironmentVariable("ZENTARO_SCREENSHOT_DIR", QDir::temp().filePath("zentaro-widget-screenshots"));
        QDir().mkpath(directory);
        return directory;
    }
    QStringList openedLinks() const { return opener_.opened; }
    Q_INVOKABLE void clearLinks() { opener_.opened.clear(); }

    Q_INVOKABLE QString string(const QString& key) const {
        return QString::fromStdString(zentaro::core::sharedUserDefaults().string(key.toStdString()).value_or(""));
    }
    Q_INVOKABLE void setEquation(const QString& text) {
        zentaro::core::UserDefaultsController::shared();
        zentaro::core::sharedUserDefaults().set(zentaro::core::keys::equation, text.toStdString());
    }
    // The window as drawn, written to a PNG file.
    Q_INVOKABLE bool saveScreenshot(QQuickWindow* window, const QString& path) const {
        return window && window->grabWindow().save(path, "PNG");
    }
    // The colour of one pixel of the window as drawn.
    Q_INVOKABLE QColor pixel(QQuickWindow* window, qreal x, qreal y) const {
        const QImage image = window->grabWindow();
        const qreal ratio = image.devicePixelRatio();
        return image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
    }
    // How many pixels of the window as drawn are strongly coloured (orange, say), not grey or tinted.
    Q_INVOKABLE int colouredPixels(QQuickWindow* window) const {
        const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int high = std::max({qRed(line[x]), qGreen(line[x]), qBlue(line[x])});
                const int low = std::min({qRed(line[x]), qGreen(line[x]), qBlue(line[x])});
                count += high - low > 100 ? 1 : 0;
            }
        }
        return count;
    }

private:
    RecordingLinkOpener& opener_;
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        qputenv("ZENTARO_GROUP_DIR", folder_.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", folder_.path().toUtf8());
        qputenv("LC_ALL", "en_US.UTF-8");
        qunsetenv("VOBREL_SYSTEM_VERSION");
        zentaro::widgetui::WidgetLinks::setLinkOpener(&opener_);
        QQuickWindow::setDefaultAlphaBuffer(true);  // as the host: rounded widgets on transparent windows
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("testSupport"), &support_);
    }

private:
    QTemporaryDir folder_;
    RecordingLinkOpener opener_;
    TestSupport support_{opener_};
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(widgets_quick, Setup)

#include "QuickTestMain.moc"
