// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A phone connected to power, as the pictures draw it: the lock screen with the charging mark and the
// cable coming in at the bottom.
Item {
    id: charging

    clip: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1c2733" }
            GradientStop { position: 1.0; color: "#0d0d0f" }
        }
    }

    // The battery with its charging bolt.
    Item {
        anchors.centerIn: parent
        width: 150
        height: 70
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: "transparent"
            border.color: "white"
            border.width: 5
        }
        Rectangle {
            anchors.left: parent.right
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 9
            height: 26
            radius: 4
            color: "white"
        }
        Rectangle {
            x: 12
            y: 12
            width: (parent.width - 24) * 0.6
            height: parent.height - 24
            radius: 8
            color: "#34c759"
        }
        // The bolt: two slanted bars.
        Rectangle {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 4
            anchors.verticalCenterOffset: -9
            width: 12
            height: 30
            rotation: 25
            color: "white"
        }
        Rectangle {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: -4
            anchors.verticalCenterOffset: 9
            width: 12
            height: 30
            rotation: 25
            color: "white"
        }
    }

    // The cable and its plug.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 34
        height: 46
        radius: 8
        color: "#e8e8ea"
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            width: 16
            height: 10
            color: "#b9b9bd"
        }
    }
    PictureTouch {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        width: 46
        height: 46
    }
}
