// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/ControlsPanelModel.h"

#include "keypad/KeyPress.h"
#include "platform/GroupContainer.h"
#include "tests/support/TestSessions.h"
#include "widgetui/ControlSymbol.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace zentaro::widgetui {
namespace {

// Each test runs in a process of its own over a fresh shared folder, with the sessions main would build.
class ControlsPanelModelTest : public ::testing::Test {
protected:
    // Writes straight to the store without pressing a key. A test whose model is already active
    // follows this with reloadTimelines() before it expects new labels.
    void storeEquation(const std::string& text) { sessions.core().userDefaults().set(core::keys::equation, text); }
    // A missing key reads as "?", which keeps it apart from a stored "0" or an empty text in a
    // failure message.
    QString stored(std::string_view key) {
        return QString::fromStdString(sessions.core().userDefaults().string(key).value_or("?"));
    }
    // Waits until the store holds this under the key: keys are written on the press thread.
    bool storeHolds(std::string_view key, const QString& text) {
        // qWaitFor keeps the event loop running while it polls and returns as soon as the value
        // matches; five seconds is only the limit for a failure.
        const bool held = QTest::qWaitFor([&] { return stored(key) == text; }, 5000);
        if (!held) ADD_FAILURE() << stored(key).toStdString();
        return held;
    }

    // A member of the fixture, so it outlives the models that the tests build on its surfaces.
    zentaro::testing::TestSessions sessions{platform::openGroupContainer()};
};

// Display 0 is the result and display 1 the expression. A control without the entry gives an empty
// string, but the index itself must be in range.
QString actionLabel(const ControlsPanelModel& model, int display) {
    return model.displayControls().at(display).toMap().value(QStringLiteral("actionLabel")).toString();
}

// Both labels have to match in the same poll, so a result that has arrived beside an old
// expression does not pass.
bool labelsRead(const ControlsPanelModel& model, const QString& result, const QString& expression) {
    const bool read =
        QTest::qWaitFor([&] { return actionLabel(model, 0) == result && actionLabel(model, 1) == expression; }, 5000);
    if (!read) ADD_FAILURE() << actionLabel(model, 0).toStdString() << " / " << actionLabel(model, 1).toStdString();
    return read;
}

// Returns -1 when no control has the title. switchKeyControl ignores that index, so a wrong title
// shows up as a key that was never pressed; a caller that uses the index on the list itself needs
// a title that exists.
int controlIndex(const ControlsPanelModel& model, const QString& title) {
    const QVariantList controls = model.keyControls();
    for (int i = 0; i < controls.size(); ++i) {
        if (controls.at(i).toMap().value(QStringLiteral("title")) == title) return i;
    }
    return -1;
}

TEST_F(ControlsPanelModelTest, OffersTheTwentyKeysInKeypadOrderWithTheirIcons) {
    const ControlsPanelModel model(sessions.surfaces());
    QStringList titles;
    QStringList icons;
    for (const QVariant& control : model.keyControls()) {
        titles << control.toMap().value(QStringLiteral("title")).toString();
        icons << control.toMap().value(QStringLiteral("icon")).toString();
    }
    // Comparing one joined string checks the order, the spelling and the number of the titles
    // together.
    EXPECT_EQ(titles.join(QLatin1Char('|')),
              "Clear|Percent|Delete|Divide|Seven|Eight|Nine|Multiply|Four|Five|Six|Minus|One|Two|Three|Plus|"
              "Plus/Minus|Zero|Decimal Separator|Equal");
    EXPECT_EQ(icons.join(QLatin1Char('|')),
              "c.circle.fill|custom.percent.circle.fill|custom.delete.left.circle.fill|divide.circle.fill|"
              "7.circle.fill|8.circle.fill|9.circle.fill|multiply.circle.fill|4.circle.fill|5.circle.fill|"
              "6.circle.fill|minus.circle.fill|1.circle.fill|2.circle.fill|3.circle.fill|plus.circle.fill|"
              "plusminus.circle.fill|0.circle.fill|dot|equal.circle.fill");
    // Every icon is one we draw.
    for (const QString& icon : icons) EXPECT_TRUE(ControlSymbol::isKnown(icon)) << icon.toStdString();
    for (const QVariant& display : model.displayControls()) {
        EXPECT_TRUE(ControlSymbol::isKnown(display.toMap().value(QStringLiteral("icon")).toString()));
    }
    // The comma is not among the icons above because this session's separator is the point; a
    // comma locale asks for it.
    EXPECT_TRUE(ControlSymbol::isKnown(QStringLiteral("comma")));
    EXPECT_FALSE(ControlSymbol::isKnown(QStringLiteral("gearshape")));
    // Built like the names of the drawn keys, yet unknown: the pattern of a name is not enough to
    // be accepted.
    EXPECT_FALSE(ControlSymbol::isKnown(QStringLiteral("x.circle.fill")));
}

TEST_F(ControlsPanelModelTest, SwitchingAKeyControlPressesItsKeyEveryTime) {
    storeEquation("12");
    ControlsPanelModel model(sessions.surfaces());
    const QVariantList before = model.keyControls();
    // The spy has to exist before the first switch, as it counts only the signals sent after it is
    // attached.
    QSignalSpy switched(&model, &ControlsPanelModel::keyControlSwitched);
    model.switchKeyControl(controlIndex(model, QStringLiteral("Seven")));
    model.switchKeyControl(controlIndex(model, QStringLiteral("Seven")));
    // From "12", two presses of Seven give 1277, stored with its grouping comma. One lost press
    // would leave "127", so this shows that the second switch of the same control is a press too
    // and not a switch back.
    EXPECT_TRUE(storeHolds(core::keys::equation, "1,277"));  // stored as every surface shows it
    EXPECT_EQ(switched.count(), 2);
    EXPECT_EQ(model.keyControls(), before);  // nothing turns on
    model.switchKeyControl(controlIndex(model, QStringLiteral("Clear")));
    // Waiting for the "0" here makes sure Clear has been handled before the separator is pressed.
    EXPECT_TRUE(storeHolds(core::keys::equation, "0"));
    model.switchKeyControl(controlIndex(model, QStringLiteral("Decimal Separator")));
    // The separator is added to the zero left by Clear, which gives "0." and not a bare point.
    EXPECT_TRUE(storeHolds(core::keys::equation, "0."));
    // Indexes outside the panel press nothing.
    model.switchKeyControl(-1);
    // The twenty controls have the indexes 0 to 19, so -1 and 20 are the nearest values outside on
    // either side.
    model.switchKeyControl(20);
    // Two for Seven, one for Clear and one for the separator; the two indexes outside the panel
    // send no signal.
    EXPECT_EQ(switched.count(), 4);
}

TEST_F(ControlsPanelModelTest, DisplayControlsShowTheCalculationOnlyWhileActive) {
    storeEquation("12+3");
    ControlsPanelModel model(sessions.surfaces());
    ASSERT_EQ(model.displayControls().size(), 2);
    EXPECT_EQ(model.displayControls().at(0).toMap().value(QStringLiteral("label")), "Result");
    EXPECT_EQ(model.displayControls().at(1).toMap().value(QStringLiteral("label")), "Expression");
    EXPECT_FALSE(model.displayControls().at(0).toMap().value(QStringLiteral("hasActionLabel")).toBool());
    // The equation is already "12+3", so a result of "0" shows that building the model and reading
    // its controls did not calculate.
    EXPECT_EQ(stored(core::keys::result), "0");  // an inactive control calculates nothing

    model.setActive(true);
    EXPECT_TRUE(labelsRead(model, "15", "12+3"));
    EXPECT_EQ(stored(core::keys::result), "15");

    // Touching one changes nothing but what calculate normalises.
    QSignalSpy written(&sessions.surfaces().keyPress(), &keypad::KeyPress::pressed);
    // The touch is handled asynchronously. Without the wait for the pressed signal, the equation
    // would be read before anything could have changed it and the check would prove nothing.
    model.touchDisplayControl(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return written.count() == 1; }, 5000));
    EXPECT_EQ(stored(core::keys::equation), "12+3");

    storeEquation("2×4");
    // The new equation went into the store without a key press, so the active model is told to
    // read it again.
    sessions.surfaces().reloadTimelines();
    EXPECT_TRUE(labelsRead(model, "8", "2×4"));
    model.setActive(false);
    EXPECT_FALSE(model.displayControls().at(1).toMap().value(QStringLiteral("hasActionLabel")).toBool());
}

TEST_F(ControlsPanelModelTest, SendsTheCommaOfACommaLocale) {
    storeEquation("0");
    // A second set of sessions over the same shared folder as the fixture's English ones, so one
    // stored value can be read through both locales.
    zentaro::testing::TestSessions german(platform::openGroupContainer(), "de_DE");
    ControlsPanelModel model(german.surfaces());
    const QVariantMap control =
        model.keyControls().at(controlIndex(model, QStringLiteral("Decimal Separator"))).toMap();
    EXPECT_EQ(control.value(QStringLiteral("button")), ",");
    EXPECT_EQ(control.value(QStringLiteral("icon")), "comma");
    model.switchKeyControl(controlIndex(model, QStringLiteral("Decimal Separator")));
    // Stored in the stores' one format, which this English process reads with its own point.
    EXPECT_TRUE(storeHolds(core::keys::equation, "0."));
    // The same stored equation reads "0." through the English session and "0," through the German
    // one.
    EXPECT_EQ(german.core().userDefaults().string(core::keys::equation), "0,");
}

}  // namespace
}  // namespace zentaro::widgetui
