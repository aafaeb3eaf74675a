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
}
