// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import Zentaro.Keypad
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The "Calculation" block: the number of decimals with a stepper from `minimum` to `maximum`.
SettingsSection {
    id: section

    property int decimals
    property int minimum: 0
    property int maximum: 10
    signal decimalsChosen(int decimals)

    headerText: qsTr("Calculation")

    RowLayout {
        Layout.fillWidth: true
        Layout.rightMargin: 15
        Layout.preferredHeight: 60
        spacing: 15

        SettingsSymbol { name: "smallcircle.filled.circle"; color: "white" }
        Text {
            text: qsTr("Decimals")
            color: "white"
            font.pixelSize: 17
            // Another language's longer word gets smaller before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            maximumLineCount: 1
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Text {
            objectName: "decimalsValue"
            text: section.decimals
            Accessible.name: qsTr("Decimals") + " " + text
            color: "white"
            font.pixelSize: 17
            maximumLineCount: 1
        }
        Row {
            spacing: 1
            Repeater {
                model: [{ label: "\u2212", step: -1, name: qsTr("Fewer Decimals") }, { label: "+", step: 1, name: qsTr("More Decimals") }]
                Button {
                    id: stepButton
                    required property var modelData
                    objectName: modelData.step < 0 ? "fewerDecimals" : "moreDecimals"
                    Accessible.name: modelData.name
                    enabled: modelData.step < 0 ? section.decimals > section.minimum : section.decimals < section.maximum
                    implicitWidth: 46
                    implicitHeight: 32
                    focusPolicy: Qt.TabFocus
                    // This Qt gives a button no accessible press action of its own.
                    Accessible.onPressAction: if (enabled) clicked()
                    onClicked: section.decimalsChosen(section.decimals + modelData.step)
                    contentItem: Text {
                        text: stepButton.modelData.label
                        color: stepButton.enabled ? "white" : Qt.rgba(1, 1, 1, 0.3)
                        font.pixelSize: 20
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    FocusRing { cornerRadius: 8; gap: 0 }
                    background: Rectangle {
                        radius: 8
                        color: Qt.rgba(1, 1, 1, stepButton.down ? 0.2 : 0.1)
                    }
                }
            }
        }
    }
}
