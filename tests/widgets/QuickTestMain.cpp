// SPDX-License-Identifier: GPL-3.0-or-later
// Qt Quick tests of the widget views over a shared folder of their own.
#include "tests/support/QuickTestSupport.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Zentaro_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Zentaro_KeypadPlugin)

namespace {

using zentaro::testing::TestSessions;

class WidgetTestSupport : public zentaro::testing::QuickTestSupport {
    Q_OBJECT
public:
    explicit WidgetTestSupport(TestSessions& sessions)
        : QuickTestSupport(sessions, QStringLiteral("zentaro-widget-screenshots")) {}

    Q_INVOKABLE void setEquation(const QString& text) { setString(QStringLiteral("equation"), text); }
};

// As the host: rounded widgets on transparent windows.
class Setup : public zentaro::testing::QuickTestSetup {
public:
    Setup()
        : QuickTestSetup([](TestSessions& sessions) { return std::make_unique<WidgetTestSupport>(sessions); }, true) {}
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(widgets_quick, Setup)

#include "QuickTestMain.moc"
