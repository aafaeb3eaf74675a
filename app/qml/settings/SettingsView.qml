// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Zentaro.App

// The settings sheet's body: the calculation, buttons, history and support blocks under the sheet's header.
// Every change goes to the shared store at once; there is nothing to save or cancel.
ColumnLayout {
    id: settings
    objectName: "settingsView"

    property VobrelApp app
    property bool isiPad: app ? app.isTablet : false
    property bool isPresentingHelp: false
    property bool isShowingNoMail: false
    // No mail composer runs inside the app here, so feedback always goes out as a mailto: link.
    readonly property bool isShowingMailView: false
    readonly property alias model: settingsModel
    readonly property alias presentationSizing: presentationSizing
    readonly property alias historySection: historySection
    readonly property alias helpSheet: helpSheet
    readonly property alias helpView: helpLoader.item
    signal closeRequested()

    spacing: 0

    SettingsModel { id: settingsModel }

    PresentationSizingModifier {
        id: presentationSizing
        systemMajorVersion: settings.app ? settings.app.systemMajorVersion : 18
    }

    LargeTopView {
        text: qsTr("Settings")
        onDismiss: settings.closeRequested()
    }

    Flickable {
        objectName: "settingsList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        contentWidth: width
        contentHeight: blocks.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: blocks
            width: parent.width
            spacing: 0

            CalculationSection {
                decimals: settingsModel.decimals
                minimum: settingsModel.minimumDecimals
                maximum: settingsModel.maximumDecimals
                onDecimalsChosen: (decimals) => settingsModel.decimals = decimals
            }
            BlockSpacer {}

            ButtonsSection {
                settings: settingsModel
                hideHaptic: settings.isiPad
            }
            BlockSpacer {}

            HistorySection {
                id: historySection
                settings: settingsModel
                // A desktop keeps the switch in every form: its history can be turned off too.
                hideSaveHistory: settings.isiPad && !(settings.app && settings.app.desktop)
            }
            BlockSpacer {}

            SettingsSection {
                headerText: qsTr("Support")

                SettingsButton {
                    objectName: "helpCenterButton"
                    imageName: "questionmark.circle"
                    buttonText: qsTr("Help Center")
                    onClicked: settings.isPresentingHelp = !settings.isPresentingHelp
                }
                SettingsDivider {}
                SettingsButton {
                    objectName: "reportBugButton"
                    imageName: "paperplane"
                    buttonText: qsTr("Report a Bug")
                    // Without a mail program to take the report, the address is offered instead.
                    onClicked: if (!settingsModel.reportBug()) settings.isShowingNoMail = true
                }
                AppAlert {
                    objectName: "noMailAlert"
                    visible: settings.isShowingNoMail
                    onClosed: settings.isShowingNoMail = false
                    title: qsTr("No Mail Program")
                    // Written as it opens, over a window that has its size by then.
                    onAboutToShow: message = qsTr("No mail program is set up to send the report. Please write to %1 with this text:")
                        .arg(settingsModel.supportAddress) + "\n\n" + settingsModel.feedbackMailText()
                    // The address and the text together, ready to paste into any mail.
                    buttons: [{ text: qsTr("Copy"), role: "default", name: "copyMailButton" },
                              { text: qsTr("OK"), role: "cancel", name: "okButton" }]
                    onChosen: (index) => {
                        if (index === 0)
                            Pasteboard.copy(settingsModel.supportAddress + "\n\n" + settingsModel.feedbackMailText())
                    }
                }
                SettingsDivider { visible: settingsModel.offersReview }
                SettingsButton {
                    objectName: "reviewButton"
                    visible: settingsModel.offersReview
                    imageName: "star"
                    buttonText: qsTr("Review This App")
                    onClicked: settingsModel.openReviewPage()
                }
                SettingsDivider {}
                SettingsButton {
                    objectName: "ourAppsButton"
                    imageName: "circle.grid.2x2"
                    buttonText: qsTr("Our Apps")
                    onClicked: settingsModel.openPublisherPage()
                }
            }
            BlockSpacer {}
        }
    }

    // The help sheet over the settings sheet.
    Sheet {
        id: helpSheet
        objectName: "helpSheet"
        shown: settings.isPresentingHelp
        isTablet: settings.app ? settings.app.tabletForm : settings.isiPad
        onDismissed: settings.isPresentingHelp = false
        Loader {
            id: helpLoader
            anchors.fill: parent
        }
    }

    // The help screens live in their own folder and are loaded when first asked for.
    onIsPresentingHelpChanged: {
        if (!isPresentingHelp || helpLoader.item)
            return
        helpLoader.setSource(Qt.resolvedUrl("../help/HelpView.qml"), { app: settings.app, isIpad: settings.isiPad })
        if (!helpLoader.item)
            return
        helpLoader.item.isIpad = Qt.binding(() => settings.isiPad)
        helpLoader.item.closeRequested.connect(() => settings.isPresentingHelp = false)
    }

    component BlockSpacer: Item {
        Layout.fillWidth: true
        implicitHeight: 24
    }
}
