// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zentaro.App

// The help sheet's body: "How To Install" rows that open the widget instructions on their page, "How To
// Fix" rows that show the restart advice, and the instructions sheets themselves.
ColumnLayout {
    id: help

    required property VobrelApp app
    property bool isIpad: false
    // The sheet's close button: the presenting flag goes false.
    signal closeRequested()

    property bool showingHomeInstructions: false
    property bool showingStandByInstructions: false
    property bool showingControlInstructions: false
    property bool isShowingAlert: false

    readonly property alias alert: alert
    readonly property var instructionSheets: [homeSheet, standBySheet, controlSheet]

    spacing: 0

    // Opens the instructions on `index` without a glide; `flag` names the sheet that shows them.
    function openInstructions(index, flag) {
        help.app.selector.selectedIndex = index
        help.app.selector.withAnimation = false
        help[flag] = !help[flag]
    }

    LargeTopView {
        text: qsTr("Help Center")
        onDismiss: help.closeRequested()
    }

    Flickable {
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentHeight: list.implicitHeight + 20
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: list
            width: parent.width
            spacing: 20

            HelpSection {
                headerText: qsTr("How To Install")

                Repeater {
                    model: HelpPages.installRows(help.isIpad, help.app.systemMajorVersion)
                    HelpRow {
                        required property var modelData
                        required property int index
                        objectName: "install " + modelData.name
                        divided: index > 0
                        imageName: modelData.imageName
                        text: modelData.buttonText
                        onClicked: help.openInstructions(modelData.selectedIndex,
                            modelData.name === "Home Screen Widgets" ? "showingHomeInstructions"
                            : modelData.name === "StandBy Widgets" ? "showingStandByInstructions"
                            : "showingControlInstructions")
                    }
                }
            }

            HelpSection {
                headerText: qsTr("How To Fix")

                HelpRow {
                    objectName: "fix widget list"
                    text: qsTr("Zentaro doesn't show in the widget list")
                    onClicked: help.isShowingAlert = true
                }
                HelpRow {
                    objectName: "fix empty widget"
                    divided: true
                    text: qsTr("Empty widget (black/white)")
                    onClicked: help.isShowingAlert = true
                }
            }
        }
    }

    AppAlert {
        id: alert
        objectName: "howToFixAlert"
        visible: help.isShowingAlert
        onClosed: help.isShowingAlert = false
        title: qsTr("How To Fix")
        message: qsTr("Please restart your iPhone or iPad.\nThis usually resolves issues.")
    }

    // One sheet per "How To Install" row, each showing the instructions on the page its row chose.
    Sheet {
        id: homeSheet
        objectName: "homeInstructionsSheet"
        shown: help.showingHomeInstructions
        isTablet: help.app.tabletForm
        onDismissed: help.showingHomeInstructions = false
        InstructionsView {
            anchors.fill: parent
            app: help.app
            onCloseRequested: help.showingHomeInstructions = false
        }
    }
    Sheet {
        id: standBySheet
        objectName: "standByInstructionsSheet"
        shown: help.showingStandByInstructions
        isTablet: help.app.tabletForm
        onDismissed: help.showingStandByInstructions = false
        InstructionsView {
            anchors.fill: parent
            app: help.app
            onCloseRequested: help.showingStandByInstructions = false
        }
    }
    Sheet {
        id: controlSheet
        objectName: "controlInstructionsSheet"
        shown: help.showingControlInstructions
        isTablet: help.app.tabletForm
        onDismissed: help.showingControlInstructions = false
        InstructionsView {
            anchors.fill: parent
            app: help.app
            onCloseRequested: help.showingControlInstructions = false
        }
    }
}
