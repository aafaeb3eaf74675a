// Qt Quick tests of the widget views over a shared folder of their own.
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

class WidgetTestSupport : public zentaro::testing::QuickTestSupport {
    Q_OBJECT
public:
    explicit WidgetTestSupport(RecordingLinkOpener& opener)
        : QuickTestSupport(opener, QStringLiteral("zentaro-widget-screenshots")) {}

    Q_INVOKABLE void setEquation(const QString& text) { setString(QStringLiteral("equation"), text); }
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        zentaro::testing::useTemporarySharedFolder(folder_);
        zentaro::widgetui::WidgetLinks::setLinkOpener(&opener_);
        QQuickWindow::setDefaultAlphaBuffer(true);  // as the host: rounded widgets on transparent windows
    }
    void qmlEngineAvailable(QQmlEngine* engine) { support_.exposeTo(*engine); }

private:
    QTemporaryDir folder_;
    RecordingLinkOpener opener_;
    WidgetTestSupport support_{opener_};
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(widgets_quick, Setup)

#include "QuickTestMain.moc"
