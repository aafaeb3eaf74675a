// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.Keypad

// What an AppMenuItem shows: its text on the left, its symbol on the right, both in the entry's tint. A file
// of its own so that the menu item's content is made only when the item is, as its style expects.
Item {
    id: label

    property string text
    // The system symbol drawn beside the text ("doc.on.doc", ...).
    property string symbol
    property color tint: "white"

    implicitWidth: title.implicitWidth + 24 + icon.width

    Text {
        id: title
        anchors.left: parent.left
        anchors.right: icon.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: label.text
        color: label.tint
        font.pixelSize: 17
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    SymbolIcon {
        id: icon
        objectName: "menuSymbol"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 19
        height: 19
        name: label.symbol
        color: label.tint
    }
}
