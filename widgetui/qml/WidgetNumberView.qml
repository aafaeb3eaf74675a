// SPDX-License-Identifier: GPL-3.0-or-later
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
    // What shows the result: it takes the focus after "=" is pressed from the keyboard. Null for none.
    property Item resultItem: null

    // The key at this row and column, or null.
    function keyAt(row, column) { return keyIn(rowRepeater.itemAt(row), column) }
    function keyIn(rowItem, column) { return rowItem ? rowItem.keys.itemAt(column) : null }
    // The arrow keys move the focus within the grid and stop at its edges.
    function moveFocus(key, columns, rows) {
        const next = keyAt(key.row + rows, key.index + columns)
        if (next)
            next.forceActiveFocus(Qt.TabFocusReason)
    }
    function pressKey(key) {
        KeyPress.press(key.identifier, keypad.isWidget)
        // "=" pressed from the keyboard: the result takes the focus, so that a screen reader reads it out.
        if (key.identifier === "=" && key.activeFocus && keypad.resultItem)
            keypad.resultItem.forceActiveFocus(Qt.OtherFocusReason)
    }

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
            id: rowRepeater
            model: model.rows

            RowLayout {
                id: row
                required property var modelData
                required property int index
                readonly property int rowIndex: index
                property alias keys: keyRepeater

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.maximumHeight: keypad.buttonHeight
                Layout.alignment: Qt.AlignVCenter
                spacing: 0

                Repeater {
                    id: keyRepeater
                    model: row.modelData

                    WidgetButtonStyle {
                        id: key
                        required property var modelData
                        required property int index
                        readonly property int row: row.rowIndex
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
                        onClicked: keypad.pressKey(key)
                        onMoveRequested: (columns, rows) => keypad.moveFocus(key, columns, rows)
                    }
                }
            }
        }
    }
}
