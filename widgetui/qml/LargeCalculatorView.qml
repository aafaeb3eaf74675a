// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Zentaro.Keypad
import Zentaro.Widgets

// The large widget: a header with the result and the expression, each beside a link into the app, over
// the widget's own keypad.
Item {
    id: view

    property color equalButtonColor: Accent.systemOrange
    property string result
    property string equation
    property color background: "black"
    property string decimalSeparator: "."

    readonly property alias resultText: resultText
    readonly property alias display: display
    readonly property alias keypad: keypad

    // Padded by minus the outer padding and clipped; inside, the same padding brings the content back.
    // The clip's rounded corners (radius 15) lie outside every key, so a plain rectangle clips the same.
    Item {
        id: clipBox
        anchors.fill: parent
        anchors.margins: -10
        clip: true

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 10

            ColumnLayout {
                id: header
                Layout.fillWidth: true
                Layout.bottomMargin: 5
                spacing: 15

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 15

                    LinkSymbol {
                        objectName: "settingsLink"
                        symbol: "gearshape"
                        color: "white"
                        Layout.preferredWidth: 22
                        Layout.preferredHeight: 22
                        text: qsTr("Settings")
                        address: "vobrel://settings"
                    }
                    Text {
                        id: resultText
                        objectName: "result"
                        Layout.fillWidth: true
                        text: view.result
                        color: "white"
                        font.pixelSize: 30
                        font.weight: Font.Medium
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideLeft
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                        // Read-only text to assistive technology, renamed with each result, which a screen
                        // reader announces; the keyboard's focus goes here after "=".
                        activeFocusOnTab: true
                        Accessible.role: Accessible.EditableText
                        Accessible.readOnly: true
                        Accessible.name: qsTr("Result") + " " + text
                        FocusRing { cornerRadius: 6 }
                        MouseArea { anchors.fill: parent; onClicked: WidgetLinks.open("vobrel://") }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 15

                    LinkSymbol {
                        objectName: "historyLink"
                        symbol: "clock"
                        color: "white"
                        Layout.preferredWidth: 22
                        Layout.preferredHeight: 22
                        text: qsTr("History")
                        address: "vobrel://history"
                    }
                    EquationLine {
                        id: display
                        objectName: "display"
                        Layout.fillWidth: true
                        opacity: 0.95
                        equation: view.equation
                        textColor: "white"
                        operatorColor: Accent.operatorColor
                        fontSize: 20
                        fontWeight: Font.Medium
                        MouseArea { anchors.fill: parent; onClicked: WidgetLinks.open("vobrel://") }
                    }
                }
            }

            WidgetNumberView {
                id: keypad
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 10
                buttonFontSize: 20
                buttonCornerRadius: 10
                buttonHeight: 70
                equalButtonColor: view.equalButtonColor
                clearButton: "AC"
                fontColor: "white"
                isWidget: true
                decimalSeparator: view.decimalSeparator
                resultItem: resultText
            }
        }
    }
}
