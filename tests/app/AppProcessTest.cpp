// SPDX-License-Identifier: GPL-3.0-or-later
// The app as a user runs it, in a process of its own over a shared folder that another program has filled.
#include "core/History.h"
#include "core/SqliteDatabase.h"
#include "core/UserDefaults.h"
#include "tests/support/ControlledProcess.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

using zentaro::testing::ControlledProcess;

class AppProcessTest : public ::testing::Test {
protected:
    // A sum of five million ones in the shared calculation, as a script might have stored it.
    void storeHugeSum() const {
        std::string sum;
        constexpr int terms = 5'000'000;
        sum.reserve(2 * terms);
        for (int i = 0; i < terms; ++i) sum += i == 0 ? "1" : "+1";
        zentaro::core::UserDefaults store(folder_ / "defaults.sqlite");
        store.set("equation", sum);
        // Not the first start, which opens the widget instructions over the calculator.
        store.set("launchCount", std::int64_t{1});
    }

    std::map<std::string, std::string> environment() const {
        return {
            {"ZENTARO_GROUP_DIR", folder_.path().string()},
            {"XDG_RUNTIME_DIR", folder_.path().string()},
            {"QT_QPA_PLATFORM", "offscreen"},
            {"QT_QUICK_BACKEND", "software"},
            {"LC_ALL", "en_US.UTF-8"},
            {"LANGUAGE", ""},  // the locale's language, not one the developer's session prefers
        };
    }

    zentaro::testing::TemporaryFolder folder_;
};

// The app shows its texts in the language the environment asks for, chosen as Qt chooses (LANGUAGE before
// LC_ALL, LC_MESSAGES and LANG), and in English where there is no translation: a text on screen and a key's
// name for a screen reader.
TEST_F(AppProcessTest, ItShowsTheLanguageOfTheEnvironment) {
    struct Row {
        const char* variable;
        const char* value;
        const char* sounds;        // the settings' "Sounds"
        const char* soundsChoice;  // its picker's name with the choice "App & Widgets"
        const char* divide;        // the ÷ key's name
    };
    const Row rows[] = {
        {"LANG", "C.UTF-8", "Sounds", "Sounds: App & Widgets", "Divide"},
        {"LANG", "de_DE.UTF-8", "Töne", "Töne: App und Widgets", "Geteilt durch"},
        {"LANG", "fr_FR.UTF-8", "Sons", "Sons: App et widgets", "Diviser"},
        {"LANGUAGE", "es_ES:de_DE", "Sonidos", "Sonidos: App y widgets", "Dividir"},
        {"LANGUAGE", "en_GB:de_DE", "Sounds", "Sounds: App & Widgets", "Divide"},
        {"LC_ALL", "de_AT.UTF-8", "Töne", "Töne: App und Widgets", "Geteilt durch"},
        {"LANG", "pt_BR.UTF-8", "Sounds", "Sounds: App & Widgets", "Divide"},
    };
    {
        // Past the first starts, which open the widget instructions and may ask for a review.
        zentaro::core::UserDefaults store(folder_ / "defaults.sqlite");
        store.set("launchCount", std::int64_t{5});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.variable) + "=" + row.value);
        auto variables = environment();
        variables["LC_ALL"] = "";
        variables["LC_MESSAGES"] = "";
        variables["LANGUAGE"] = "";
        variables["LANG"] = "C.UTF-8";
        variables[row.variable] = row.value;
        ControlledProcess app(variables, VOBREL_PATH, {QStringLiteral("vobrel://settings")});
        ASSERT_TRUE(app.started());
        EXPECT_EQ(app.askUntil("text soundsPicker", row.sounds), row.sounds);
        EXPECT_EQ(app.ask("spoken soundsPicker button"), row.soundsChoice);
        EXPECT_EQ(app.ask("spoken key \u00F7"), row.divide);
        EXPECT_EQ(app.stop(), 0);
    }
}

// A sum of millions of terms, as a script might have stored it, takes the app seconds to evaluate.
TEST_F(AppProcessTest, KeysReachTheScreenWhileAHugeStoredExpressionIsEvaluated) {
    storeHugeSum();
    ControlledProcess app(environment(), VOBREL_PATH, {QStringLiteral("--test-control")});
    ASSERT_TRUE(app.started());
    ASSERT_EQ(app.ask("calculating"), "yes");  // the sum is being evaluated

    // A clear and a digit are on screen, with the result the clear left, while the reading the sum started
    // still holds up the one they asked for: only once the sum's evaluation has ended does "5" get its
    // result.
    ASSERT_EQ(app.ask("key Escape"), "ok");
    ASSERT_EQ(app.ask("type 5"), "ok");
    EXPECT_EQ(app.askUntil("display-end 4", "5\t0"), "5\t0");
    EXPECT_EQ(app.ask("calculating"), "yes");

    EXPECT_EQ(app.askUntil("display-end 4", "5\t5"), "5\t5");
    EXPECT_EQ(app.stop(), 0);
}

// A press that leaves the huge text on screen reaches the window before any evaluation of it has ended: the
// window draws only the end of the line, and nothing of the whole text is worked out on its thread.
TEST_F(AppProcessTest, APressOnAHugeExpressionIsShownWhileItIsEvaluated) {
    storeHugeSum();
    ControlledProcess app(environment(), VOBREL_PATH, {QStringLiteral("--test-control")});
    ASSERT_TRUE(app.started());
    ASSERT_EQ(app.ask("calculating"), "yes");

    ASSERT_EQ(app.ask("key Backspace"), "ok");
    EXPECT_EQ(app.askUntil("display-end 4", "1+1+\t0"), "1+1+\t0");
    EXPECT_EQ(app.ask("calculating"), "yes");  // the shortened sum is still being evaluated
    EXPECT_EQ(app.stop(), 0);
}

// What the benchmark's press:app line measures: a click on a key, timed to the frame that shows it.
TEST_F(AppProcessTest, PressToFrameClicksTheKeyAndTimesTheFrameThatShowsIt) {
    {
        zentaro::core::UserDefaults store(folder_ / "defaults.sqlite");
        store.set("launchCount", std::int64_t{10});
    }
    ControlledProcess app(environment(), VOBREL_PATH, {QStringLiteral("--test-control")});
    ASSERT_TRUE(app.started());
    for (const char* key : {"7", "+"}) {
        const std::string answer = app.ask(std::string("press-to-frame ") + key);
        char* end = nullptr;
        const double milliseconds = std::strtod(answer.c_str(), &end);
        EXPECT_TRUE(end != answer.c_str() && *end == '\0' && milliseconds > 0) << answer;
    }
    EXPECT_EQ(app.askUntil("display", "7+\t7"), "7+\t7");
    EXPECT_EQ(app.ask("press-to-frame nothing"), "error: no key nothing");
    EXPECT_EQ(app.stop(), 0);
}

// A finished calculation whose record the history store does not take is finished all the same, and the
// window says the record was not saved; the records kept before are all still there.
TEST_F(AppProcessTest, ARecordTheHistoryDoesNotTakeIsShownAsNotSaved) {
    {
        zentaro::core::UserDefaults store(folder_ / "defaults.sqlite");
        store.set("launchCount", std::int64_t{5});
        zentaro::core::HistoryStore history(folder_ / "history.sqlite");
        zentaro::core::History kept(zentaro::core::History::Clock::now(), "2+2", "4");
        history.save({&kept});
        zentaro::core::SqliteDatabase(folder_ / "history.sqlite", zentaro::core::SqliteDatabase::Durability::normal)
            .execute("CREATE TRIGGER no_room BEFORE INSERT ON history BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }
    ControlledProcess app(environment(), VOBREL_PATH, {QStringLiteral("--test-control")});
    ASSERT_TRUE(app.started());
    ASSERT_EQ(app.ask("type 6*7="), "ok");
    EXPECT_EQ(app.askUntil("display", "42\t42"), "42\t42");
    EXPECT_EQ(app.askUntil("notice", "This calculation was not saved in the history."),
              "This calculation was not saved in the history.");
    // The notice leaves every key free: a click on the bottom row reaches its key while the notice is shown.
    const std::string clicked = app.ask("press-to-frame 0");
    EXPECT_EQ(clicked.rfind("error", 0), std::string::npos) << clicked;
    // The keyboard still reaches the calculator, and a key that is saved takes the notice away.
    ASSERT_EQ(app.ask("type +1"), "ok");
    EXPECT_EQ(app.askUntil("notice", ""), "");
    EXPECT_EQ(app.stop(), 0);
    zentaro::core::HistoryStore history(folder_ / "history.sqlite");
    ASSERT_EQ(history.count(), 1u);
    EXPECT_EQ(history.fetchNewestFirst().front().equation, "2+2");
}

// A store that opens but cannot be read (a damaged page) is named in the window that says why, not read in
// the middle of drawing, where the app used to abort.
TEST_F(AppProcessTest, AStoreThatCannotBeReadIsNamedInAWindow) {
    const std::filesystem::path path = folder_ / "defaults.sqlite";
    {
        zentaro::core::UserDefaults store(path);
        for (int i = 0; i < 200; ++i) store.set("key" + std::to_string(i), std::string(300, 'x'));
        store.database().execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    {
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(4096 * 3 + 100);
        const std::string garbage(2000, '\x5a');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    ControlledProcess app(environment(), VOBREL_PATH, {});
    ASSERT_TRUE(app.started());
    const std::string shown = app.ask("window");
    EXPECT_EQ(shown.substr(0, shown.find('\t')), "Zentaro cannot open its data");
    EXPECT_NE(shown.find(path.string()), std::string::npos) << shown;
    EXPECT_EQ(app.stop(), 1);
}

}  // namespace
