// SPDX-License-Identifier: GPL-3.0-or-later
// The login entries the widget host and the Today panel write carry their name and comment in every language
// the programs are translated into, whatever language wrote them.
#include "platform/qt/InterfaceLanguage.h"
#include "tests/support/TemporaryFolder.h"
#include "widgetui/HostAutostart.h"
#include "widgetui/TodayAutostart.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zentaro::widgetui {
namespace {

// Writes both login entries into a temporary configuration folder, then reads the files back and
// looks for the plain name and comment and their German, Spanish and French forms. The entries are
// built and switched on while XDG_CONFIG_HOME points at that folder; afterwards the test only
// reads the files they name. The helper here returns a file's whole text, and an empty string if
// the file cannot be opened, so a missing entry fails on each expected line.
std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream read;
    read << std::ifstream(file).rdbuf();
    return read.str();
}

TEST(AutostartTranslationTest, TheLoginEntriesSpeakEveryBuiltInLanguage) {
    // The rows below are written for exactly these languages; a further built-in language fails
    // here first.
    EXPECT_EQ(platform::builtInLanguages(), (QStringList{"de", "es", "fr"}));

    // Has to live to the end of the test, because the entries are read back after the variable is
    // unset.
    testing::TemporaryFolder config;
    ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    platform::AutostartEntry today = todayAutostartEntry();
    platform::AutostartEntry host = hostAutostartEntry();
    ASSERT_TRUE(today.choose(true));
    ASSERT_TRUE(host.choose(true));
    ::unsetenv("XDG_CONFIG_HOME");

    const struct {
        const platform::AutostartEntry& entry;
        std::vector<std::string> lines;
    } expected[]{
        {today,
         {"Name=Zentaro Today", "Name[de]=Zentaro Heute", "Name[es]=Zentaro Hoy", "Name[fr]=Zentaro Aujourd'hui",
          "Comment=Calculate from the notification area", "Comment[de]=Rechnen aus dem Benachrichtigungsbereich",
          "Comment[es]=Calcule desde el área de notificación",
          "Comment[fr]=Calculez depuis la zone de notification"}},
        {host,
         {"Name=Zentaro Widgets", "Name[de]=Zentaro-Widgets", "Name[es]=Widgets de Zentaro", "Name[fr]=Widgets Zentaro",
          "Comment=Shows your Zentaro widgets on the desktop",
          "Comment[de]=Zeigt Ihre Zentaro-Widgets auf dem Schreibtisch",
          "Comment[es]=Muestra sus widgets de Zentaro en el escritorio",
          "Comment[fr]=Affiche vos widgets Zentaro sur le bureau"}},
    };
    for (const auto& [entry, lines] : expected) {
        const std::string written = contentOf(entry.file());
        for (const std::string& line : lines) {
            // The added line break ties the match to the end of the line, so a value with further
            // text after it does not pass.
            EXPECT_NE(written.find(line + "\n"), std::string::npos) << line << " in\n" << written;
        }
    }
}

}  // namespace
}  // namespace zentaro::widgetui
