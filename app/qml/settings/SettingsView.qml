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

    SettingsModel { id: model }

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
                text: model.decimals
                color: "white"
                font.pixelSize: 17
            }
            SpinBox {
                objectName: "decimalsStepper"
                from: model.minimumDecimals
                to: model.maximumDecimals
                value: model.decimals
                editable: false
                Accessible.name: "Decimals"
                onValueModified: model.decimals = value
                contentItem: Item { implicitWidth: 0 }
            }
        }
    }

    Item { Layout.fillHeight: true }
}
