// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.Keypad

// Where a picture says to tap: a ring in accentLight around the item and a soft touch mark in its middle.
Item {
    id: touch

    Rectangle {
        anchors.fill: parent
        anchors.margins: -6
        radius: Math.min(width, height) / 2
        color: "transparent"
        border.color: Accent.accentLight
        border.width: 3
    }
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(Math.max(touch.height, 24), 44)
        height: width
        radius: width / 2
        color: Qt.rgba(1, 1, 1, 0.35)
        border.color: Qt.rgba(1, 1, 1, 0.8)
        border.width: 2
    }
}
