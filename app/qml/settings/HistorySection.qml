import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Zentaro.App

// The "History" block: whether "=" keeps a record, and deleting every record after a confirmation.
SettingsSection {
    id: section

    required property SettingsModel settings
    property bool hideSaveHistory: false
    property bool isPresentingConfirm: false
    readonly property alias confirmation: confirmation

    headerText: "History"

    SettingsToggle {
        objectName: "saveHistoryToggle"
        visible: !section.hideSaveHistory
        imageName: "clock"
        text: "Save History"
        isOn: section.settings.saveHistory
        onToggledTo: (on) => section.settings.saveHistory = on
    }
    SettingsDivider { visible: !section.hideSaveHistory }
    SettingsButton {
        objectName: "deleteAllHistoryButton"
        imageName: "trash"
        buttonText: "Delete All History"
        onClicked: section.isPresentingConfirm = true
    }

    Dialog {
        id: confirmation
        objectName: "deleteAllHistoryAlert"
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(270, parent ? parent.width - 40 : 270)
        modal: true
        visible: section.isPresentingConfirm
        onClosed: section.isPresentingConfirm = false
        title: "Are you sure?"
        padding: 16
        topPadding: 4
        palette.window: Qt.rgba(0.17, 0.17, 0.18, 1)
        palette.windowText: "white"
        T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }
        background: Rectangle {
            color: Qt.rgba(0.17, 0.17, 0.18, 1)
            radius: 14
        }
        header: Label {
            text: confirmation.title
            color: "white"
            font.pixelSize: 17
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            topPadding: 18
            leftPadding: 16
            rightPadding: 16
            wrapMode: Text.WordWrap
        }
        Label {
            width: parent.width
            text: "You cannot undo this action"
            color: "white"
            font.pixelSize: 13
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        footer: Column {
            Rectangle { width: parent.width; height: 1; color: Qt.rgba(0.33, 0.33, 0.35, 0.6) }
            Row {
                width: parent.width
                Repeater {
                    // The platform's cancel button, then the destructive one.
                    model: [{ text: "Cancel", destructive: false }, { text: "Delete", destructive: true }]
                    T.AbstractButton {
                        required property var modelData
                        required property int index
                        objectName: modelData.destructive ? "confirmDeleteButton" : "cancelDeleteButton"
                        width: parent.width / 2
                        height: 44
                        focusPolicy: Qt.NoFocus
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.text
                        onClicked: {
                            if (modelData.destructive)
                                section.settings.deleteAllHistory()
                            confirmation.close()
                        }
                        background: Rectangle {
                            color: parent.down ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
                            Rectangle {
                                visible: index > 0
                                width: 1
                                height: parent.height
                                color: Qt.rgba(0.33, 0.33, 0.35, 0.6)
                            }
                        }
                        contentItem: Text {
                            text: parent.modelData.text
                            color: parent.modelData.destructive ? Qt.rgba(1.0, 0.27, 0.23, 1) : Qt.rgba(0.855, 0.427, 0.0, 1.0)
                            font.pixelSize: 17
                            font.weight: parent.modelData.destructive ? Font.Normal : Font.DemiBold
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        }
    }
}
