// SPDX-License-Identifier: GPL-3.0-or-later
// Qt Quick tests of the Today panel over a shared folder of its own.
#include "tests/support/QuickTestSupport.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Zentaro_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Zentaro_KeypadPlugin)

namespace {

using zentaro::testing::TestSessions;

class TodayTestSupport : public zentaro::testing::QuickTestSupport {
    Q_OBJECT
public:
    explicit TodayTestSupport(TestSessions& sessions)
        : QuickTestSupport(sessions, QStringLiteral("zentaro-today-screenshots")) {}

    Q_INVOKABLE int reloadGeneration() const { return static_cast<int>(sessions().widgetCenter().reloadGeneration()); }
};

// As the panel: a rounded platter on a transparent window.
class Setup : public zentaro::testing::QuickTestSetup {
public:
    Setup()
        : QuickTestSetup([](TestSessions& sessions) { return std::make_unique<TodayTestSupport>(sessions); }, true) {}
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(today_quick, Setup)

#include "QuickTestMain.moc"
