// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// The app's popup menu: a dark rounded panel over the dimmed window, its entries AppMenuItem and its
// groups parted by AppMenuSeparator, as the settings picker's menu looks.
Menu {
    id: menu

    modal: true
    dim: true
    padding: 0
    topPadding: 0
    bottomPadding: 0
    margins: 12
    palette.window: Qt.rgba(0.17, 0.17, 0.18, 1)
    palette.windowText: "white"
    palette.text: "white"
    palette.buttonText: "white"

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.35) }

    background: Rectangle {
        implicitWidth: 250
        color: Qt.rgba(0.17, 0.17, 0.18, 1)
        radius: 13
        border.color: Qt.rgba(1, 1, 1, 0.08)
        border.width: 1
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 }
        NumberAnimation { property: "scale"; from: 0.92; to: 1; duration: 120; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 }
    }
}
