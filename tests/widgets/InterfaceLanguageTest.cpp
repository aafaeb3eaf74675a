// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the widgets' C++ hands to their views, in the language a program loads at start.
#include "keypad/KeypadModel.h"
#include "platform/qt/InterfaceLanguage.h"
#include "widgetui/PlacementRefusal.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <string>

namespace zentaro::widgetui {
namespace {

struct LanguageRow {
    const char* locale;
    std::size_t placedWidgets;  // 0: a refusal of another kind
    const char* refusal;
    const char* divideKey;  // the ÷ key's name for a screen reader
};

void PrintTo(const LanguageRow& row, std::ostream* out) { *out << row.locale << " " << row.placedWidgets; }

// Each row in a process of its own, which loads the row's language as a program does at start.
class InterfaceLanguageTest : public ::testing::TestWithParam<LanguageRow> {};

TEST_P(InterfaceLanguageTest, TheModelsSpeakTheLoadedLanguageWithItsPluralForms) {
    const LanguageRow& row = GetParam();
    const bool english = std::string(row.locale).starts_with("en");
    EXPECT_EQ(platform::loadInterfaceLanguage(*QCoreApplication::instance(), QLocale(QString::fromLatin1(row.locale))),
              !english);

    PlacementOutcome outcome;
    outcome.status = PlacementOutcome::Status::unavailable;
    outcome.reason = "the command line's reason";
    outcome.placedWidgets = row.placedWidgets;
    EXPECT_EQ(refusalText(outcome).toStdString(), row.refusal);

    const keypad::KeypadModel keypad;
    const QVariantMap divide = keypad.rows().at(0).toList().at(3).toMap();
    ASSERT_EQ(divide.value(QStringLiteral("identifier")).toString(), QStringLiteral("\u00F7"));
    EXPECT_EQ(divide.value(QStringLiteral("accessibleName")).toString().toStdString(), row.divideKey);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, InterfaceLanguageTest,
    ::testing::Values(
        LanguageRow{"en_US", 48, "48 widgets are placed, the most a host shows", "Divide"},
        LanguageRow{"de_DE", 48, "48 Widgets sind platziert, mehr zeigt das Widget-Programm nicht", "Geteilt durch"},
        LanguageRow{"de_AT", 1, "1 Widget ist platziert, mehr zeigt das Widget-Programm nicht", "Geteilt durch"},
        LanguageRow{"fr_FR", 1, "1 widget est placé, le maximum qu'affiche le programme des widgets", "Diviser"},
        LanguageRow{"fr_FR", 2, "2 widgets sont placés, le maximum qu'affiche le programme des widgets", "Diviser"},
        LanguageRow{"es_ES", 48, "48 widgets están colocados, el máximo que muestra el programa de widgets", "Dividir"},
        LanguageRow{"es_MX", 0, "the command line's reason", "Dividir"}));

}  // namespace
}  // namespace zentaro::widgetui
