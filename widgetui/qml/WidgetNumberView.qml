pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zentaro.Keypad

// The large widget's keypad: its own stack of five rows with no gaps, the gaps drawn by the key style, and
// the whole padded by minus half the spacing so that the outer keys line up with the content around it.
Item {
    id: keypad

    property real spacing: 10
    property real buttonFontSize: 20
    property real buttonCornerRadius: 10
    property real buttonHeight: 70
    property color equalButtonColor: Accent.systemOrange
    property string clearButton: "AC"
    property color fontColor: "white"
    property bool isWidget: true
    property string decimalSeparator: "."

    KeypadModel {
        id: model
        clearButton: keypad.clearButton
        decimalSeparator: keypad.decimalSeparator
        equalButtonColor: keypad.equalButtonColor
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: -keypad.spacing / 2
        spacing: 0

        Repeater {
            model: model.rows

            RowLayout {
                id: row
                required property var modelData

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.maximumHeight: keypad.buttonHeight
                Layout.alignment: Qt.AlignVCenter
                spacing: 0

                Repeater {
                    model: row.modelData

                    WidgetButtonStyle {
                        required property var modelData
                        readonly property string identifier: modelData.identifier

                        objectName: "key " + modelData.identifier
                        text: modelData.label
                        glyph: modelData.glyph
                        color: modelData.color
                        spacing: keypad.spacing
                        cornerRadius: keypad.buttonCornerRadius
                        fontColor: keypad.fontColor
                        fontSize: keypad.buttonFontSize
                        Accessible.name: modelData.accessibleName
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        onClicked: KeyPress.press(identifier, keypad.isWidget)
                    }
                }
            }
        }
    }
}
