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

namespace zentaro::widgetui {
namespace {

std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream read;
    read << std::ifstream(file).rdbuf();
    return read.str();
}

TEST(AutostartTranslationTest, TheLoginEntriesSpeakEveryBuiltInLanguage) {
    EXPECT_EQ(platform::builtInLanguages(), (QStringList{"de", "es", "fr"}));

    testing::TemporaryFolder config;
    ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    platform::AutostartEntry today = todayAutostartEntry();
    platform::AutostartEntry host = hostAutostartEntry();
    ASSERT_TRUE(today.choose(true));
    ASSERT_TRUE(host.choose(true));
    ::unsetenv("XDG_CONFIG_HOME");

    const std::string todayEntry = contentOf(today.file());
    for (const char* line : {"Name=Zentaro Today\n", "Name[de]=Zentaro Heute\n", "Name[es]=Zentaro Hoy\n",
                             "Name[fr]=Zentaro Aujourd'hui\n", "Comment=Calculate from the notification area\n",
                             "Comment[de]=Rechnen aus dem Benachrichtigungsbereich\n",
                             "Comment[es]=Calcule desde el área de notificación\n",
                             "Comment[fr]=Calculez depuis la zone de notification\n"}) {
        EXPECT_NE(todayEntry.find(line), std::string::npos) << line << "in\n" << todayEntry;
    }
    const std::string hostEntry = contentOf(host.file());
    for (const char* line : {"Name=Zentaro Widgets\n", "Name[de]=Zentaro-Widgets\n", "Name[es]=Widgets de Zentaro\n",
                             "Name[fr]=Widgets Zentaro\n", "Comment=Shows your Zentaro widgets on the desktop\n",
                             "Comment[de]=Zeigt Ihre Zentaro-Widgets auf dem Schreibtisch\n",
                             "Comment[es]=Muestra sus widgets de Zentaro en el escritorio\n",
                             "Comment[fr]=Affiche vos widgets Zentaro sur le bureau\n"}) {
        EXPECT_NE(hostEntry.find(line), std::string::npos) << line << "in\n" << hostEntry;
    }
}

}  // namespace
}  // namespace zentaro::widgetui
