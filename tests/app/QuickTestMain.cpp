// SPDX-License-Identifier: GPL-3.0-or-later
// Qt Quick tests of the app's real QML over a shared folder of their own, with helpers the QML cannot
// reach by itself: the store, the command line, physical keys, and where screenshots go.
#include "platform/WidgetCenter.h"
#include "tests/support/QuickTestSupport.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdint>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(Zentaro_AppPlugin)
Q_IMPORT_QML_PLUGIN(Zentaro_KeypadPlugin)

namespace {

using zentaro::testing::TestSessions;

class AppTestSupport : public zentaro::testing::QuickTestSupport {
    Q_OBJECT
public:
    explicit AppTestSupport(TestSessions& sessions)
        : QuickTestSupport(sessions, QStringLiteral("zentaro-screenshots")) {}

    Q_INVOKABLE qint64 integer(const QString& key) const {
        return sessions().core().userDefaults().integer(key.toStdString());
    }
    Q_INVOKABLE void setInteger(const QString& key, qint64 value) {
        sessions().core().userDefaults().set(key.toStdString(), std::int64_t{value});
    }
    Q_INVOKABLE void setBoolean(const QString& key, bool value) {
        sessions().core().userDefaults().set(key.toStdString(), value);
    }
    Q_INVOKABLE void removeKey(const QString& key) { sessions().core().userDefaults().remove(key.toStdString()); }
    Q_INVOKABLE bool placeWidgets(bool placed) {
        std::vector<zentaro::platform::PlacedWidget> widgets;
        if (placed) widgets.push_back({"CWidget", "small"});
        return sessions().widgetCenter().setPlacedWidgets(widgets);
    }
    Q_INVOKABLE void clearHistory() { sessions().core().historyStore().removeAll(); }
    Q_INVOKABLE int reloadGeneration() const { return static_cast<int>(sessions().widgetCenter().reloadGeneration()); }

    // Runs the command line on the same shared folder and gives its standard output.
    Q_INVOKABLE QString zentaro(const QStringList& arguments) const {
        QProcess process;
        process.start(QStringLiteral(ZENTARO_PATH), arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // A physical key typed into the window that shows `item`, as the window system would deliver it.
    Q_INVOKABLE void typeKey(QQuickItem* item, int key, int modifiers = 0) {
        QTest::keyClick(item->window(), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    }
    Q_INVOKABLE void typeText(QQuickItem* item, const QString& text) {
        for (const QChar character : text) QTest::keyClick(item->window(), character.toLatin1());
    }
};

class Setup : public zentaro::testing::QuickTestSetup {
public:
    Setup()
        : QuickTestSetup([](TestSessions& sessions) { return std::make_unique<AppTestSupport>(sessions); }, false) {}
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(app_quick, Setup)

#include "QuickTestMain.moc"
