// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Zentaro.Keypad
import Zentaro.Widgets

// The Today calculator: a header with the error line and the styled expression, each beside a link into
// the app, over the shared keypad in widget mode. It stands on the panel's own backdrop, so it draws no
// background; its text follows the desktop's light or dark appearance.
Item {
    id: view

    property string equation: "0"
    property string result: "0"
    property int decimals: 10
    property string decimalSeparator: "."
    readonly property color labelColor: TodayAppearance.labelColor
    // "Error" when the calculation failed, else empty: the model's rule.
    property string topLine
    // The compact panel has room for the header only: the keypad is left out rather than cut in half.
    property bool showsKeypad: true

    readonly property alias topLineText: topLineText
    readonly property alias display: display
    readonly property alias keypad: keypad

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        ColumnLayout {
            id: header
            Layout.fillWidth: true
            spacing: 15

            RowLayout {
                Layout.fillWidth: true
                spacing: 15

                LinkSymbol {
                    objectName: "settingsLink"
                    symbol: "gearshape"
                    color: view.labelColor
                    Layout.preferredWidth: 22
                    Layout.preferredHeight: 22
                    text: qsTr("Settings")
                    address: "vobrel://settings"
                }
                Text {
                    id: topLineText
                    objectName: "topLine"
                    Layout.fillWidth: true
                    // An empty line keeps its height, so the expression does not jump when "Error" comes.
                    Layout.preferredHeight: topLineMetrics.height
                    text: view.topLine
                    color: view.labelColor
                    font.pixelSize: 30
                    font.weight: Font.Medium
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideLeft
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                    FontMetrics { id: topLineMetrics; font: topLineText.font }
                    MouseArea { anchors.fill: parent; onClicked: WidgetLinks.open("vobrel://") }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 15

                LinkSymbol {
                    objectName: "historyLink"
                    symbol: "clock"
                    color: view.labelColor
                    Layout.preferredWidth: 22
                    Layout.preferredHeight: 22
                    text: qsTr("History")
                    address: "vobrel://history"
                }
                EquationLine {
                    id: display
                    objectName: "display"
                    activeFocusOnTab: true
                    Layout.fillWidth: true
                    equation: view.equation
                    textColor: view.labelColor
                    operatorColor: TodayAppearance.operatorColor
                    fontSize: 20
                    fontWeight: Font.Medium
                    MouseArea { anchors.fill: parent; onClicked: WidgetLinks.open("vobrel://") }
                }
            }
        }

        // Keeps the header at the top while the keypad is left out.
        Item {
            visible: !keypad.visible
            Layout.fillHeight: true
        }

        NumberView {
            id: keypad
            visible: view.showsKeypad
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 10
            rowSpacing: 10
            buttonFontSize: 20
            buttonCornerRadius: 10
            buttonHeight: 70
            equalButtonColor: Accent.systemOrange
            clearButton: "AC"
            fontColor: view.labelColor
            isWidget: true
            decimalSeparator: view.decimalSeparator
            resultItem: display
        }
    }
}
