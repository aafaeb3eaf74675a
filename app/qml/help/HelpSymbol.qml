// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick

// The help screens' system symbols, drawn by us: "house.fill", "square.and.at.rectangle.fill" (StandBy) and
// "square.text.square.fill" (Control Center), in `color`, filling a square of `size`.
Item {
    id: symbol

    property string name
    property color color: "white"
    property real size: 17

    implicitWidth: size * 1.2
    implicitHeight: size

    // A house: a roof of two strokes over a body with a door.
    Item {
        visible: symbol.name === "house.fill"
        anchors.centerIn: parent
        width: symbol.size
        height: symbol.size
        Rectangle {
            id: roof
            x: parent.width * 0.5 - width / 2
            y: parent.height * 0.1
            width: parent.width * 0.72
            height: width
            rotation: 45
            color: symbol.color
            radius: 1.5
            transform: Scale { origin.x: roof.width / 2; origin.y: roof.height / 2; yScale: 0.75 }
        }
        Rectangle {
            x: parent.width * 0.18
            y: parent.height * 0.42
            width: parent.width * 0.64
            height: parent.height * 0.52
            radius: 1.5
            color: symbol.color
        }
    }

    // StandBy: a phone on its side with a square on its screen.
    Item {
        visible: symbol.name === "square.and.at.rectangle.fill"
        anchors.centerIn: parent
        width: symbol.size * 1.2
        height: symbol.size * 0.8
        Rectangle {
            anchors.fill: parent
            radius: height * 0.22
            color: "transparent"
            border.color: symbol.color
            border.width: Math.max(1.5, symbol.size * 0.1)
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width * 0.2
            width: parent.height * 0.5
            height: width
            radius: 2
            color: symbol.color
        }
    }

    // Control Center: a filled square with two rows of controls cut out.
    Rectangle {
        visible: symbol.name === "square.text.square.fill"
        anchors.centerIn: parent
        width: symbol.size * 0.95
        height: width
        radius: width * 0.22
        color: symbol.color
        Column {
            anchors.centerIn: parent
            spacing: parent.height * 0.12
            Repeater {
                model: 2
                Rectangle {
                    width: symbol.size * 0.55
                    height: symbol.size * 0.14
                    radius: height / 2
                    color: "black"
                    opacity: 0.75
                }
            }
        }
    }
}
