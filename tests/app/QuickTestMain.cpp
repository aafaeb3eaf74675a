// Qt Quick tests of the app's real QML over a shared folder of their own, with helpers the QML cannot
// reach by itself: the store, the command line, physical keys, and where screenshots go.
#include "app/VobrelApp.h"
#include "core/SharedInstances.h"
#include "core/UserDefaultsController.h"
#include "platform/GroupContainer.h"
#include "platform/WidgetCenter.h"
#include "platform/qt/LinkOpener.h"

#include <QDir>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <cstdint>
#include <memory>

Q_IMPORT_QML_PLUGIN(Zentaro_AppPlugin)
Q_IMPORT_QML_PLUGIN(Zentaro_KeypadPlugin)

namespace {

class RecordingLinkOpener final : public zentaro::platform::LinkOpener {
public:
    bool open(const QUrl& link) override {
        opened.append(link.toString(QUrl::FullyEncoded));  // as the desktop receives it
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
        const QString directory = qEnvironmentVariable("ZENTARO_SCREENSHOT_DIR", QDir::temp().filePath("zentaro-screenshots"));
        QDir().mkpath(directory);
        return directory;
    }
    QStringList openedLinks() const { return opener_.opened; }

    Q_INVOKABLE qint64 integer(const QString& key) const {
        return zentaro::core::sharedUserDefaults().integer(key.toStdString());
    }
    Q_INVOKABLE QString string(const QString& key) const {
        return QString::fromStdString(zentaro::core::sharedUserDefaults().string(key.toStdString()).value_or(""));
    }
    Q_INVOKABLE void setInteger(const QString& key, qint64 value) {
        zentaro::core::sharedUserDefaults().set(key.toStdString(), std::int64_t{value});
    }
    Q_INVOKABLE void setBoolean(const QString& key, bool value) {
        zentaro::core::sharedUserDefaults().set(key.toStdString(), value);
    }
    Q_INVOKABLE void setString(const QString& key, const QString& value) {
        zentaro::core::sharedUserDefaults().set(key.toStdString(), value.toStdString());
    }
    Q_INVOKABLE void removeKey(const QString& key) { zentaro::core::sharedUserDefaults().remove(key.toStdString()); }
    Q_INVOKABLE bool placeWidgets(bool placed) {
        std::vector<zentaro::platform::PlacedWidget> widgets;
        if (placed) widgets.push_back({"CWidget", "small"});
        return zentaro::platform::WidgetCenter::shared().setPlacedWidgets(widgets);
    }
    Q_INVOKABLE void clearHistory() { zentaro::core::sharedHistoryStore().removeAll(); }

    // Runs the command line on the same shared folder and gives its standard output.
    Q_INVOKABLE QString zentaro(const QStringList& arguments) const {
        QProcess process;
        process.start(QStringLiteral(ZENTARO_CLI_PATH), arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The window as drawn, written to a PNG file.
    Q_INVOKABLE bool saveScreenshot(QQuickWindow* window, const QString& path) const {
        return window && window->grabWindow().save(path, "PNG");
    }

    // A physical key typed into the window that shows `item`, as the window system would deliver it.
    Q_INVOKABLE void typeKey(QQuickItem* item, int key, int modifiers = 0) {
        QTest::keyClick(item->window(), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    }
    Q_INVOKABLE void typeText(QQuickItem* item, const QString& text) {
        for (const QChar character : text) QTest::keyClick(item->window(), character.toLatin1());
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
        zentaro::app::VobrelApp::setLinkOpener(&opener_);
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

QUICK_TEST_MAIN_WITH_SETUP(app_quick, Setup)

#include "QuickTestMain.moc"
