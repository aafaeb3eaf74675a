// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// StandBy as the pictures draw it: a phone on its side, charging, with two widget stacks side by side on
// black. Our small widget (without its background, as StandBy shows widgets) can stand in the left stack.
Item {
    id: standBy

    property bool editing: false
    property bool showWidget: false
    // What to tap: "corner" (the + button) or "done".
    property string highlight: ""

    clip: true

    Rectangle { anchors.fill: parent; color: "black" }

    // The components of this file read its ids, which the linter cannot see: they would have to be bound to
    // the file, and this Qt's Loader refuses to make bound components.
    // qmllint disable unqualified
    Repeater {
        model: 2
        Item {
            id: stack
            required property int index
            x: index === 0 ? 70 : parent.width / 2 + 22
            y: 40
            width: parent.width / 2 - 92
            height: parent.height - 80
            rotation: standBy.editing ? (index === 0 ? -1.5 : 1.5) : 0

            Rectangle {
                anchors.fill: parent
                visible: !(stack.index === 0 && standBy.showWidget)
                radius: 30
                color: "#1b1b1d"
                Column {
                    anchors.centerIn: parent
                    spacing: 16
                    Repeater {
                        model: 3
                        Rectangle {
                            required property int index
                            width: 170 - index * 40
                            height: 14
                            radius: 7
                            color: Qt.rgba(1, 1, 1, 0.18)
                        }
                    }
                }
            }
            Loader {
                active: stack.index === 0 && standBy.showWidget
                anchors.centerIn: parent
                sourceComponent: PictureWidget {
                    family: "small"
                    showWidgetBackground: false
                    size: stack.height + 20
                }
            }
        }
    }
    // qmllint enable unqualified

    PicturePill {
        visible: standBy.editing
        x: 16
        y: 12
        text: "+"
        highlighted: standBy.highlight === "corner"
    }
    PicturePill {
        visible: standBy.editing
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 12
        text: qsTr("Done")
        highlighted: standBy.highlight === "done"
    }
}
