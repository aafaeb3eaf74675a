// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The app's icon as the pictures show it: the drawing of our desktop icon (a black tile with a display,
// three keys and the orange "=" key), at `size`.
Rectangle {
    id: icon

    property real size: 40
    readonly property real unit: size / 128

    width: size
    height: size
    radius: 28 * unit
    color: "black"
    border.color: Qt.rgba(1, 1, 1, 0.15)
    border.width: 1

    Rectangle { x: 16 * icon.unit; y: 14 * icon.unit; width: 96 * icon.unit; height: 28 * icon.unit; radius: 7 * icon.unit; color: Qt.rgba(1, 1, 1, 0.15) }
    Rectangle { x: 16 * icon.unit; y: 52 * icon.unit; width: 44 * icon.unit; height: 26 * icon.unit; radius: 7 * icon.unit; color: Qt.rgba(1, 1, 1, 0.15) }
    Rectangle { x: 68 * icon.unit; y: 52 * icon.unit; width: 44 * icon.unit; height: 26 * icon.unit; radius: 7 * icon.unit; color: Qt.rgba(1, 1, 1, 0.1) }
    Rectangle { x: 16 * icon.unit; y: 86 * icon.unit; width: 44 * icon.unit; height: 26 * icon.unit; radius: 7 * icon.unit; color: Qt.rgba(1, 1, 1, 0.15) }
    Rectangle {
        x: 68 * icon.unit; y: 86 * icon.unit; width: 44 * icon.unit; height: 26 * icon.unit; radius: 7 * icon.unit
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#ff9400" }
            GradientStop { position: 1; color: "#ff6400" }
        }
    }
}
