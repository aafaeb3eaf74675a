// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import Zentaro.Keypad
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// The app's alert: a dark rounded box in the middle of the dimmed window with its title and message
// centred, and its buttons under a hairline, side by side when there are two. A button's `role` is
// "cancel" or "default" (bold, in the alert tint) or "destructive" (red); `name` names it for tests.
// Pressing one says `chosen` with its index, then closes the alert.
Dialog {
    id: alert

    property string message
    property var buttons: [{ text: qsTr("OK"), role: "default", name: "okButton" }]
    readonly property color tint: Qt.rgba(0.855, 0.427, 0.0, 1.0)
    readonly property color hairline: Qt.rgba(0.33, 0.33, 0.35, 0.6)
    readonly property bool sideBySide: buttons.length === 2
    signal chosen(int index)

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(270, parent ? parent.width - 40 : 270)
    modal: true
    padding: 16
    topPadding: 4
    bottomPadding: 18
    palette.window: Qt.rgba(0.17, 0.17, 0.18, 1)
    palette.windowText: "white"
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    background: Rectangle {
        color: Qt.rgba(0.17, 0.17, 0.18, 1)
        radius: 14
    }

    header: Label {
        objectName: "alertTitle"
        text: alert.title
        color: "white"
        font.pixelSize: 17
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        topPadding: 19
        bottomPadding: 2
        leftPadding: 16
        rightPadding: 16
        wrapMode: Text.WordWrap
    }

    Label {
        objectName: "alertMessage"
        width: parent.width
        text: alert.message
        color: "white"
        font.pixelSize: 13
        lineHeight: 1.1
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    footer: Column {
        Rectangle { width: parent.width; height: 1; color: alert.hairline }
        Flow {
            width: parent.width
            Repeater {
                model: alert.buttons
                T.AbstractButton {
                    id: button
                    required property var modelData
                    required property int index
                    // Read once more while the alert is taken down, when it is already gone.
                    readonly property bool sideBySide: alert ? alert.sideBySide : false
                    objectName: modelData.name || ""
                    width: sideBySide ? parent.width / 2 : parent.width
                    height: 44
                    focusPolicy: Qt.TabFocus
                    Accessible.onPressAction: button.clicked()
                    FocusRing { gap: -4 }
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.text
                    onClicked: {
                        alert.chosen(index)
                        alert.close()
                    }
                    background: Rectangle {
                        color: button.down ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
                        // Between two buttons side by side a vertical hairline, above a stacked one a level one.
                        Rectangle {
                            visible: button.index > 0
                            width: button.sideBySide ? 1 : parent.width
                            height: button.sideBySide ? parent.height : 1
                            color: alert.hairline
                        }
                    }
                    contentItem: Text {
                        text: button.modelData.text
                        color: button.modelData.role === "destructive" ? Qt.rgba(1.0, 0.27, 0.23, 1) : alert.tint
                        font.pixelSize: 17
                        font.weight: button.modelData.role === "destructive" ? Font.Normal : Font.DemiBold
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }
}
