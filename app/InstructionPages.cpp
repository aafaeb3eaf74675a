// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstructionPages.h"

#include "core/InterfaceText.h"

namespace zentaro::app {
namespace {

bool hasControlCenter(int systemMajorVersion) { return systemMajorVersion >= 18; }

}  // namespace

// The order of the entries is a contract: controlCenterIndex() and helpInstallRows() hold fixed
// indexes into this list. Phones get Home 0, StandBy 1, Control Center 2; tablets get Home 0,
// Control Center 1.
std::vector<InstructionOption> instructionOptions(bool isTablet, int systemMajorVersion) {
    std::vector<InstructionOption> options;
    if (isTablet) {
        options.push_back({ZENTARO_INTERFACE_TEXT("Help", "Home"), "house.fill", InstructionPage::iPadHomeScreen});
        if (hasControlCenter(systemMajorVersion)) {
            options.push_back({ZENTARO_INTERFACE_TEXT("Help", "Control Center"), "square.text.square.fill",
                               InstructionPage::iPadControlCenter});
        }
        return options;
    }
    options.push_back({ZENTARO_INTERFACE_TEXT("Help", "Home"), "house.fill", InstructionPage::iPhoneHomeScreen});
    options.push_back({ZENTARO_INTERFACE_TEXT("Help", "StandBy"), "square.and.at.rectangle.fill",
                       InstructionPage::iPhoneStandbyMode});
    if (hasControlCenter(systemMajorVersion)) {
        options.push_back({ZENTARO_INTERFACE_TEXT("Help", "Control Center"), "square.text.square.fill",
                           InstructionPage::iPhoneControlCenter});
    }
    return options;
}

// Takes no version, so below 18 it names an index that instructionOptions() does not fill.
int controlCenterIndex(bool isTablet) { return isTablet ? 1 : 2; }

std::vector<HelpInstallRow> helpInstallRows(bool isIpad, int systemMajorVersion) {
    std::vector<HelpInstallRow> rows{{"house.fill", ZENTARO_INTERFACE_TEXT("Help", "Home Screen Widgets"), 0}};
    // Tablets have no StandBy page, so there index 1 belongs to Control Center instead.
    if (!isIpad) rows.push_back({"square.and.at.rectangle.fill", ZENTARO_INTERFACE_TEXT("Help", "StandBy Widgets"), 1});
    // The same limit as hasControlCenter(), since versions are whole numbers. Both must change
    // together, or a row would open an index without a page.
    if (systemMajorVersion > 17) {
        rows.push_back({"square.text.square.fill", ZENTARO_INTERFACE_TEXT("Help", "Control Center Widgets"),
                        controlCenterIndex(isIpad)});
    }
    return rows;
}

}  // namespace zentaro::app
