// Qt Quick tests of the Today panel over a shared folder of its own.
#include "platform/WidgetCenter.h"
#include "tests/support/QuickTestSupport.h"
#include "widgetui/WidgetLinks.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(Zentaro_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Zentaro_KeypadPlugin)

namespace {

using zentaro::testing::RecordingLinkOpener;

class TodayTestSupport : public zentaro::testing::QuickTestSupport {
    Q_OBJECT
public:
    explicit TodayTestSupport(RecordingLinkOpener& opener)
        : QuickTestSupport(opener, QStringLiteral("zentaro-today-screenshots")) {}

    Q_INVOKABLE int reloadGeneration() const {
        return static_cast<int>(zentaro::platform::WidgetCenter::shared().reloadGeneration());
    }
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        zentaro::testing::useTemporarySharedFolder(folder_);
        zentaro::widgetui::WidgetLinks::setLinkOpener(&opener_);
        QQuickWindow::setDefaultAlphaBuffer(true);  // as the panel: a rounded platter on a transparent window
    }
    void qmlEngineAvailable(QQmlEngine* engine) { support_.exposeTo(*engine); }

private:
    QTemporaryDir folder_;
    RecordingLinkOpener opener_;
    TodayTestSupport support_{opener_};
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(today_quick, Setup)

#include "QuickTestMain.moc"
