// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Zentaro.Keypad
import Zentaro.Widgets

// The small widget: the expression line over the shared keypad in widget mode, all in one stack whose gap
// is also the gap between the key rows. Negative paddings pull the content towards the widget's edges.
Item {
    id: view

    property real spacing: 3.5
    property real buttonFontSize: 12
    property real buttonCornerRadius: 5
    property color equalButtonColor: Accent.systemOrange
    property real padding: -5
    property real topPadding: -7
    property string equation
    property string decimalSeparator: "."

    readonly property alias display: display
    readonly property alias keypad: keypad

    ColumnLayout {
        id: stack
        anchors.fill: parent
        anchors.leftMargin: view.padding
        anchors.rightMargin: view.padding
        anchors.bottomMargin: view.padding
        anchors.topMargin: view.topPadding
        spacing: view.spacing

        EquationLine {
            id: display
            objectName: "display"
            activeFocusOnTab: true
            Layout.fillWidth: true
            equation: view.equation
            textColor: "white"
            operatorColor: Accent.operatorColor
            fontSize: 20
            fontWeight: Font.Medium

            MouseArea { anchors.fill: parent; onClicked: WidgetLinks.open("vobrel://") }
        }

        NumberView {
            id: keypad
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: view.spacing
            rowSpacing: view.spacing
            buttonFontSize: view.buttonFontSize
            buttonCornerRadius: view.buttonCornerRadius
            buttonHeight: 70
            equalButtonColor: view.equalButtonColor
            clearButton: "C"
            fontColor: "white"
            isWidget: true
            decimalSeparator: view.decimalSeparator
            resultItem: display
        }
    }
}
