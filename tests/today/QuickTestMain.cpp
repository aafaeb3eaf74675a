// Qt Quick tests of the Today panel over a shared folder of its own, with what the QML cannot reach by
// itself: the store, the widget centre, the links opened, and where screenshots go.
#include "core/SharedInstances.h"
#include "core/UserDefaultsController.h"
#include "platform/WidgetCenter.h"
#include "platform/qt/LinkOpener.h"
#include "widgetui/WidgetLinks.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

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
            qEnvironmentVariable("ZENTARO_SCREENSHOT_DIR", QDir::temp().filePath("zentaro-today-screenshots"));
        QDir().mkpath(directory);
        return directory;
    }
    QStringList openedLinks() const { return opener_.opened; }
    Q_INVOKABLE void clearLinks() { opener_.opened.clear(); }

    Q_INVOKABLE QString string(const QString& key) const {
        return QString::fromStdString(zentaro::core::sharedUserDefaults().string(key.toStdString()).value_or(""));
    }
    // Writes a stored text as another program would.
    Q_INVOKABLE void setString(const QString& key, const QString& text) {
        zentaro::core::UserDefaultsController::shared();
        zentaro::core::sharedUserDefaults().set(key.toStdString(), text.toStdString());
    }
    Q_INVOKABLE int reloadGeneration() const {
        return static_cast<int>(zentaro::platform::WidgetCenter::shared().reloadGeneration());
    }
    Q_INVOKABLE bool saveScreenshot(QQuickWindow* window, const QString& path) const {
        return window && window->grabWindow().save(path, "PNG");
    }
    // The colour of one pixel of the window as drawn.
    Q_INVOKABLE QColor pixel(QQuickWindow* window, qreal x, qreal y) const {
        const QImage image = window->grabWindow();
        const qreal ratio = image.devicePixelRatio();
        return image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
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
        zentaro::widgetui::WidgetLinks::setLinkOpener(&opener_);
        QQuickWindow::setDefaultAlphaBuffer(true);  // as the panel: a rounded platter on a transparent window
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

QUICK_TEST_MAIN_WITH_SETUP(today_quick, Setup)

#include "QuickTestMain.moc"
