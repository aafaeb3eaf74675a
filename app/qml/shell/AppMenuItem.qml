// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.Keypad
import QtQuick.Controls.Basic

// An entry of AppMenu: its text on the left and its symbol on the right, in white, or in red when it
// destroys something; lit while pressed or hovered. A hidden entry takes no room.
MenuItem {
    id: item

    // The system symbol drawn beside the text ("doc.on.doc", ...).
    property string symbol
    property bool destructive: false
    readonly property color tint: destructive ? Qt.rgba(1.0, 0.27, 0.23, 1) : "white"

    height: visible ? implicitHeight : 0
    implicitHeight: 44
    implicitWidth: leftPadding + implicitContentWidth + rightPadding
    leftPadding: 16
    rightPadding: 16
    Accessible.name: text
    // This Qt gives a menu entry no accessible press action of its own.
    Accessible.onPressAction: if (enabled) triggered()

    contentItem: AppMenuItemLabel {
        text: item.text
        symbol: item.symbol
        tint: item.tint
    }

    background: Rectangle {
        color: item.down || item.highlighted ? Qt.rgba(1, 1, 1, 0.1) : "transparent"
    }
}
