// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.App

// The phone's instructions: Home, StandBy and, from system version 18, Control Center.
InstructionsPicker {
    id: view

    required property VobrelApp app

    selector: app.selector
    options: HelpPages.instructionOptions(false, app.systemMajorVersion)
    controlCenterIndex: HelpPages.controlCenterIndex(false)
    content: {
        switch (options[selector.selectedIndex]?.page) {
        case "iPhoneHomeScreen": return homeScreen
        case "iPhoneStandbyMode": return standBy
        case "iPhoneControlCenter": return controlCenter
        }
        return null
    }

    // The pages read this file's ids, which the linter cannot see: they would have to be bound to the file,
    // and this Qt's Loader (in InstructionsPicker) refuses to make bound components.
    // qmllint disable unqualified
    Component {
        id: homeScreen
        IPhoneHomeScreenView { systemMajorVersion: view.app.systemMajorVersion }
    }
    Component {
        id: standBy
        IPhoneStandbyModeView { systemMajorVersion: view.app.systemMajorVersion }
    }
    Component {
        id: controlCenter
        IPhoneControlCenterView { systemMajorVersion: view.app.systemMajorVersion }
    }
    // qmllint enable unqualified
}
