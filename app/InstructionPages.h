// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace zentaro::app {

// The five pages of the widget instructions.
enum class InstructionPage {
    iPhoneHomeScreen,
    iPhoneStandbyMode,
    iPhoneControlCenter,
    iPadHomeScreen,
    iPadControlCenter
};

// One option of the page switcher: its title (in English, as marked for translation), its system symbol and
// the page it shows.
struct InstructionOption {
    std::string text;
    std::string image;
    InstructionPage page;

    friend bool operator==(const InstructionOption&, const InstructionOption&) = default;
};

// The switcher's options in index order (the selector's `selectedIndex`): the Control Center page exists
// from system version 18 on, the StandBy page only on phones.
std::vector<InstructionOption> instructionOptions(bool isTablet, int systemMajorVersion);

// The Control Center page's index, which is also the page that shows no restart warning.
int controlCenterIndex(bool isTablet);

// One row of the help sheet's "How To Install" block (its text in English, as marked for translation): it
// opens the instructions on `selectedIndex`.
struct HelpInstallRow {
    std::string imageName;
    std::string buttonText;
    int selectedIndex = 0;

    friend bool operator==(const HelpInstallRow&, const HelpInstallRow&) = default;
};

std::vector<HelpInstallRow> helpInstallRows(bool isIpad, int systemMajorVersion);

}  // namespace zentaro::app
