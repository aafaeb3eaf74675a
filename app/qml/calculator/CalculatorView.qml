// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Zentaro.App
import Zentaro.Keypad

// The display and the keypad, sized by the host's table.
ColumnLayout {
    id: view

    required property CalculatorModel calculator
    property real displaySpacing: 10
    property real buttonHeight: 55
    property real buttonCornerRadius: 17
    property real buttonFontSize: 30
    property real resultFontSize: 40
    readonly property alias display: display
    readonly property alias keypad: keypad
    // The height the view takes beside its five rows of keys: the room a host has left for the keys is its
    // own height less this.
    readonly property real heightBesideKeys: display.implicitHeight + 2 * displaySpacing + spacing + 4 * keypad.rowSpacing

    objectName: "calculatorView"
    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: 10

    CalculatorDisplayView {
        id: display
        Layout.fillWidth: true
        Layout.topMargin: view.displaySpacing
        Layout.bottomMargin: view.displaySpacing
        result: view.calculator.result
        equation: view.calculator.equation
        resultFontSize: view.resultFontSize
        equationFontSize: 25
        spacing: view.displaySpacing
        isHistory: false
        onPasteRequested: view.calculator.paste()
    }

    NumberView {
        id: keypad
        Layout.fillWidth: true
        spacing: 10
        rowSpacing: 10
        buttonHeight: view.buttonHeight
        buttonCornerRadius: view.buttonCornerRadius
        buttonFontSize: view.buttonFontSize
        equalButtonColor: Accent.systemOrange
        clearButton: "AC"
        fontColor: "white"
        isWidget: false
        decimalSeparator: view.calculator.decimalSeparator
        resultItem: display.resultItem
    }
}
