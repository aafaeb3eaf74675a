// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.Keypad

// What the last key, "=" or setting could not save, at the top of a calculator window, over the display and
// clear of the keys, which stay usable while it shows. A click dismisses it; it also goes once a write
// succeeds.
Rectangle {
    id: banner

    readonly property bool shown: StoreNotice.text.length > 0
    // Room left free above it, for a window's bar of buttons.
    property real topInset: 0

    visible: shown
    z: 100
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.top: parent.top
    anchors.margins: 6
    anchors.topMargin: topInset + 6
    height: column.implicitHeight + 12
    radius: 8
    color: "#b3261e"

    Accessible.role: Accessible.AlertMessage
    Accessible.name: StoreNotice.text
    Accessible.description: StoreNotice.reason

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 8
        spacing: 2

        Text {
            objectName: "noticeText"
            width: parent.width
            text: StoreNotice.text
            color: "white"
            font.bold: true
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "noticeReason"
            width: parent.width
            text: StoreNotice.reason
            color: "white"
            font.pixelSize: 11
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: StoreNotice.dismiss()
    }
}
