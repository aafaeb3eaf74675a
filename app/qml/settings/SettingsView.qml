import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Zentaro.App
import Zentaro.Keypad

// The settings sheet's body: for now the calculation block (decimals).
ColumnLayout {
    id: settings

    signal closeRequested()

    spacing: 0

    SettingsModel { id: settingsModel }

    LargeTopView {
        text: "Settings"
        onDismiss: settings.closeRequested()
    }

    Text {
        Layout.leftMargin: 20
        Layout.topMargin: 10
        Layout.bottomMargin: 10
        text: "Calculation"
        color: "white"
        font.pixelSize: 17
        font.weight: Font.DemiBold
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        implicitHeight: 60
        radius: 12
        color: Qt.rgba(1, 1, 1, 0.05)

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 15
            anchors.rightMargin: 15
            spacing: 15

            Text {
                text: "Decimals"
                color: "white"
                font.pixelSize: 17
                Layout.fillWidth: true
            }
            Text {
                objectName: "decimalsValue"
                text: settingsModel.decimals
                color: "white"
                font.pixelSize: 17
            }
            Row {
                spacing: 1
                Repeater {
                    model: [{ label: "\u2212", step: -1, name: "Fewer Decimals" }, { label: "+", step: 1, name: "More Decimals" }]
                    Button {
                        required property var modelData
                        objectName: modelData.step < 0 ? "fewerDecimals" : "moreDecimals"
                        Accessible.name: modelData.name
                        enabled: modelData.step < 0 ? settingsModel.decimals > settingsModel.minimumDecimals
                                                    : settingsModel.decimals < settingsModel.maximumDecimals
                        implicitWidth: 46
                        implicitHeight: 32
                        onClicked: settingsModel.decimals += modelData.step
                        contentItem: Text {
                            text: parent.modelData.label
                            color: parent.enabled ? "white" : Qt.rgba(1, 1, 1, 0.3)
                            font.pixelSize: 20
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle {
                            radius: 8
                            color: Qt.rgba(1, 1, 1, parent.down ? 0.2 : 0.1)
                        }
                    }
                }
            }
        }
    }

    Item { Layout.fillHeight: true }
}
