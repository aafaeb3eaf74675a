// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Window

// What a program shows in place of its windows when the stores of the shared folder cannot be opened:
// that nothing can be calculated, why (with the path the store error names), and a way to close it.
Window {
    id: window

    required property string reason

    title: "Zentaro"
    width: 440
    height: column.implicitHeight + 48
    minimumWidth: 300
    visible: true
    color: "#1c1c1e"

    Column {
        id: column
        x: 24
        y: 24
        width: window.width - 48
        spacing: 12

        Text {
            objectName: "title"
            width: parent.width
            text: qsTr("Zentaro cannot open its data")
            color: "white"
            font.pixelSize: 20
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "reason"
            width: parent.width
            text: window.reason
            color: "#c7c7cc"
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        PlainButton {
            id: quit
            objectName: "quitButton"
            anchors.right: parent.right
            width: 96
            height: 36
            text: qsTr("Quit")
            background: Rectangle { radius: 8; color: quit.down ? "#ff9f0a" : "#ff9500" }
            contentItem: Text {
                text: quit.text
                color: "white"
                font.pixelSize: 16
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: Qt.quit()
        }
    }
}
