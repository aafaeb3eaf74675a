// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.App

// The tablet's instructions: Home and, from system version 18, Control Center; every picture is the
// offered width ÷ 1.05 wide.
InstructionsPicker {
    id: view

    required property VobrelApp app
    // The width offered to a page.
    readonly property real offeredWidth: pageArea.width - 40

    selector: app.selector
    options: HelpPages.instructionOptions(true, app.systemMajorVersion)
    controlCenterIndex: HelpPages.controlCenterIndex(true)
    content: {
        switch (options[selector.selectedIndex]?.page) {
        case "iPadHomeScreen": return homeScreen
        case "iPadControlCenter": return controlCenter
        }
        return null
    }

    // The pages read this file's ids, which the linter cannot see: they would have to be bound to the file,
    // and this Qt's Loader (in InstructionsPicker) refuses to make bound components.
    // qmllint disable unqualified
    Component {
        id: homeScreen
        IPadHomeScreenView {
            pictureWidth: view.offeredWidth / 1.05
            systemMajorVersion: view.app.systemMajorVersion
        }
    }
    Component {
        id: controlCenter
        IPadControlCenterView {
            pictureWidth: view.offeredWidth / 1.05
            systemMajorVersion: view.app.systemMajorVersion
        }
    }
    // qmllint enable unqualified
}
