// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/vobrel-widgets/TestControl.h"
#include "deliverables/vobrel-widgets/WidgetHost.h"

#include "platform/GroupContainer.h"
#include "tests/support/TestSessions.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

// The host's windows draw the widgets' QML.
Q_IMPORT_QML_PLUGIN(Zentaro_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Zentaro_KeypadPlugin)

namespace zentaro::widgethost {
namespace {

using widgetui::Placeable;

// The order of the members matters: sessions_ and placements_ take folder_, and center_ refers to
// the centre that sessions_ owns, so tests and host work on the same one. The constructor's body
// runs after all of them are built, which lets it store the starting equation "0" through
// sessions_.
class WidgetHostTest : public ::testing::Test {
protected:
    WidgetHostTest() { sessions_.core().userDefaults().set(core::keys::equation, std::string("0")); }

    std::filesystem::path folder_ = platform::openGroupContainer();
    zentaro::testing::TestSessions sessions_{folder_};
    platform::WidgetCenter& center_ = sessions_.widgetCenter();
    widgetui::Placements placements_{center_, widgetui::Placements::controlsFileIn(folder_)};
};

TEST_F(WidgetHostTest, OpensAWindowForEachPlacement) {
    ASSERT_TRUE(placements_.place(Placeable::large));
    ASSERT_TRUE(placements_.place(Placeable::small));
    ASSERT_TRUE(placements_.place(Placeable::controls));
    WidgetHost host(sessions_.surfaces(), placements_, {});
    host.start();
    // Windows follow the order of the placements list: widgets as they were placed, then the
    // panel. The index given to window() is a position in this list.
    ASSERT_EQ(host.shown(), (std::vector<Placeable>{Placeable::large, Placeable::small, Placeable::controls}));
    for (int index = 0; index < 3; ++index) {
        QQuickWindow* window = host.window(index);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->flags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(window->isVisible());
    }
    EXPECT_EQ(host.window(0)->property("kind"), "large");
    EXPECT_EQ(host.window(0)->size(), QSize(364, 382));
    EXPECT_EQ(host.window(1)->size(), QSize(170, 170));
    EXPECT_EQ(host.window(2)->property("kind"), "controls");
    // An index past the last window gives a null pointer, which callers have to check for.
    EXPECT_EQ(host.window(3), nullptr);
}

// The host starts with nothing placed and has to add and drop windows while it runs.
TEST_F(WidgetHostTest, FollowsPlacementsMadeByAnotherStart) {
    WidgetHost host(sessions_.surfaces(), placements_, {});
    host.start();
    EXPECT_TRUE(host.shown().empty());
    // This centre shares nothing with the host's but the folder, so a change made through it
    // reaches the host as it would from another process.
    platform::WidgetCenter elsewhere(folder_);
    widgetui::Placements otherStart(elsewhere, widgetui::Placements::controlsFileIn(folder_));
    ASSERT_TRUE(otherStart.place(Placeable::small));
    // The host hears of the change only while events are handled, so the macro runs the event loop
    // and compares again until the sizes match or five seconds pass. A plain comparison here could
    // come too early.
    QTRY_COMPARE_WITH_TIMEOUT(host.shown().size(), std::size_t{1}, 5000);
    ASSERT_TRUE(otherStart.place(Placeable::controls));
    QTRY_COMPARE_WITH_TIMEOUT(host.shown().size(), std::size_t{2}, 5000);
    EXPECT_EQ(host.shown().back(), Placeable::controls);
    ASSERT_EQ(otherStart.remove(Placeable::small), widgetui::Placements::Removal::removed);
    QTRY_COMPARE_WITH_TIMEOUT(host.shown().size(), std::size_t{1}, 5000);
}

TEST_F(WidgetHostTest, RedrawsEveryWidgetWhenAReloadIsRequested) {
    ASSERT_TRUE(placements_.place(Placeable::small));
    ASSERT_TRUE(placements_.place(Placeable::large));
    WidgetHost host(sessions_.surfaces(), placements_, {});
    host.start();
    TestControl control(host);
    // The answer is the equation, a tab and the result. Straight after start() the entry already
    // reads 0 and 0, which gives the later change something to differ from.
    EXPECT_EQ(control.answer(QStringLiteral("entry 0")), "0\t0");
    // The equation is stored before the reload is requested, so the redraw that follows reads 6×7
    // and gives 42. Asked for the other way round, the widgets could draw the old 0 again.
    sessions_.core().userDefaults().set(core::keys::equation, std::string("6×7"));  // as another process would
    platform::WidgetCenter(folder_).reloadAllTimelines();
    QTRY_COMPARE_WITH_TIMEOUT(control.answer(QStringLiteral("entry 0")), QStringLiteral("6×7\t42"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(control.answer(QStringLiteral("entry 1")), QStringLiteral("6×7\t42"), 5000);
}

TEST_F(WidgetHostTest, AnswersTheTestCommands) {
    ASSERT_TRUE(placements_.place(Placeable::small));
    ASSERT_TRUE(placements_.place(Placeable::large));
    ASSERT_TRUE(placements_.place(Placeable::controls));
    WidgetHost host(sessions_.surfaces(), placements_, {});
    host.start();
    TestControl control(host);
    // Each window has to be exposed by the window system before keys are pressed in it;
    // ASSERT_TRUE ends the test if one never is.
    for (int index = 0; index < 3; ++index) ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window(index)));
    EXPECT_EQ(control.answer(QStringLiteral("windows")), "small large controls");
    // The three presses go to three different windows but build one shared equation: 9, then 9+,
    // then 9+1, with the result 10. The panel's key is addressed by the name One, the widgets'
    // keys by their signs.
    EXPECT_EQ(control.answer(QStringLiteral("press 0 9")), "ok");
    EXPECT_EQ(control.answer(QStringLiteral("press 1 +")), "ok");
    EXPECT_EQ(control.answer(QStringLiteral("press 2 One")), "ok");
    // Every widget of the host draws the new entry; the small one's clear key reads C, the large one's AC.
    QTRY_COMPARE_WITH_TIMEOUT(control.answer(QStringLiteral("entry 0")), QStringLiteral("9+1\t10"), 5000);
    // The panel's texts are read by label name, as it has its own view. The result needs a wait;
    // once it reads 10, the equation is compared directly.
    QTRY_COMPARE_WITH_TIMEOUT(control.answer(QStringLiteral("label 2 Result")), QStringLiteral("10"), 5000);
    EXPECT_EQ(control.answer(QStringLiteral("label 2 Equation")), "9+1");
    // Clearing in the small widget is checked in the large one, which shows that the cleared entry
    // is shared as well.
    EXPECT_EQ(control.answer(QStringLiteral("press 0 C")), "ok");
    QTRY_COMPARE_WITH_TIMEOUT(control.answer(QStringLiteral("entry 1")), QStringLiteral("0\t0"), 5000);
    // A key that the window does not have gives an error answer and leaves the host running, so
    // the next command still works.
    EXPECT_EQ(control.answer(QStringLiteral("press 0 AC")), "error: no key AC");
    EXPECT_EQ(control.answer(QStringLiteral("press 1 AC")), "ok");
    // A number beyond the three windows and a word that is no number get the same kind of answer,
    // with the argument repeated as it was given.
    EXPECT_EQ(control.answer(QStringLiteral("entry 7")), "error: no window 7");
    EXPECT_EQ(control.answer(QStringLiteral("entry x")), "error: no window x");
    // Window 0 exists, so the error names the command and not the window.
    EXPECT_EQ(control.answer(QStringLiteral("jump 0")), "error: unknown command jump");
    EXPECT_EQ(control.answer(QString()), "error: empty command");
}

}  // namespace
}  // namespace zentaro::widgethost
