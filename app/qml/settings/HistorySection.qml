// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.App

// The "History" block: whether "=" keeps a record, and deleting every record after a confirmation.
SettingsSection {
    id: section

    required property SettingsModel settings
    property bool hideSaveHistory: false
    property bool isPresentingConfirm: false
    readonly property alias confirmation: confirmation

    headerText: qsTr("History")

    SettingsToggle {
        objectName: "saveHistoryToggle"
        visible: !section.hideSaveHistory
        imageName: "clock"
        text: qsTr("Save History")
        isOn: section.settings.saveHistory
        onToggledTo: (on) => section.settings.saveHistory = on
    }
    SettingsDivider { visible: !section.hideSaveHistory }
    SettingsButton {
        objectName: "deleteAllHistoryButton"
        imageName: "trash"
        buttonText: qsTr("Delete All History")
        onClicked: section.isPresentingConfirm = true
    }

    AppAlert {
        id: confirmation
        objectName: "deleteAllHistoryAlert"
        visible: section.isPresentingConfirm
        onClosed: section.isPresentingConfirm = false
        title: qsTr("Are you sure?")
        message: qsTr("You cannot undo this action")
        // The platform's cancel button, then the destructive one.
        buttons: [{ text: qsTr("Cancel"), role: "cancel", name: "cancelDeleteButton" },
                  { text: qsTr("Delete"), role: "destructive", name: "confirmDeleteButton" }]
        onChosen: (index) => { if (index === 1) section.settings.deleteAllHistory() }
    }
}
