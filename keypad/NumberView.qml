// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zentaro.Keypad

// The keypad: five rows of four keys sharing the row's width. In app mode a key calls the key handler
// directly; in widget mode it runs the key-press intent.
Item {
    id: keypad

    property real spacing: 10
    property real buttonFontSize: 30
    property real buttonCornerRadius: 17
    property real buttonHeight: 55
    property color equalButtonColor: Accent.systemOrange
    property string clearButton: "AC"
    property color fontColor: "white"
    property bool isWidget: false
    property string decimalSeparator: "."
    // The gap between rows: the gap of the host's own stack, which the rows would join.
    property real rowSpacing: spacing
    // What shows the result: it takes the focus after "=" is pressed from the keyboard. Null for none.
    property Item resultItem: null

    // The key with this identifier, for keyboard presses that should look pressed too.
    function keyFor(identifier) {
        for (let r = 0; r < rowRepeater.count; ++r) {
            const row = rowRepeater.itemAt(r)
            for (let c = 0; c < row.keys.count; ++c) {
                const key = row.keys.itemAt(c)
                if (key.identifier === identifier)
                    return key
            }
        }
        return null
    }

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

    Layout.fillWidth: true
    implicitWidth: rows.implicitWidth
    implicitHeight: rows.implicitHeight

    KeypadModel {
        id: model
        clearButton: keypad.clearButton
        decimalSeparator: keypad.decimalSeparator
        equalButtonColor: keypad.equalButtonColor
    }

    ColumnLayout {
        id: rows
        anchors.fill: parent
        spacing: keypad.rowSpacing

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
            Layout.preferredHeight: keypad.buttonHeight
            spacing: keypad.spacing

            Repeater {
                id: keyRepeater
                model: row.modelData

                CalculatorButtonStyle {
                    id: key
                    required property var modelData
                    required property int index
                    readonly property int row: row.rowIndex
                    readonly property string identifier: modelData.identifier

                    objectName: "key " + modelData.identifier
                    text: modelData.label
                    glyph: modelData.glyph
                    color: modelData.color
                    fontColor: keypad.fontColor
                    fontSize: keypad.buttonFontSize
                    cornerRadius: keypad.buttonCornerRadius
                    Accessible.name: modelData.accessibleName
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    // The row carries the height; keys given it one by one may keep an old one on a resize.
                    Layout.fillHeight: true
                    onClicked: keypad.pressKey(key)
                    onMoveRequested: (columns, rows) => keypad.moveFocus(key, columns, rows)
                }
            }
        }
    }
}
}
