// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// Where the keyboard focus is: a white ring with a black line inside it, drawn just outside its parent while
// the parent has the active focus. One of the two lines stands out at least 3:1 from any backdrop, light or
// dark, and from any key fill.
Rectangle {
    id: ring

    // The parent's corner radius; the ring follows it at its own distance.
    property real cornerRadius: 0
    property real gap: 2

    anchors.fill: parent
    anchors.margins: -gap - 2
    radius: cornerRadius > 0 ? cornerRadius + gap + 2 : 0
    visible: parent && parent.activeFocus
    color: "transparent"
    border.color: "white"
    border.width: 2
    z: 10

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: ring.radius > 0 ? ring.radius - 2 : 0
        color: "transparent"
        border.color: "black"
        border.width: 1.5
    }
}
