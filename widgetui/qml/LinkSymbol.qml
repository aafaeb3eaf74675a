// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.Keypad
import Zentaro.Widgets

// A symbol that opens a page of the app: a link to assistive technology, reached with Tab and followed with
// Space or Enter, a click or its accessible press action.
PlainButton {
    id: link

    property string symbol
    property color color: "white"
    // The app's address it opens ("vobrel://settings", ...).
    property string address

    Accessible.role: Accessible.Link
    focusRingRadius: 6
    onClicked: WidgetLinks.open(address)

    contentItem: SymbolIcon {
        name: link.symbol
        color: link.color
    }
}
