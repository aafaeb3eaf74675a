// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A home screen for the pictures: wallpaper, a grid of plain app tiles and a dock, in editing mode when the
// tiles jiggle. Our widget can stand in the top-left corner in place of the tiles it covers.
Item {
    id: home

    property bool tablet: false
    // "", "small" or "large".
    property string widget: ""
    property bool editing: false
    // The button in the upper-left corner while editing: "+" or "Edit" ("" for none).
    property string cornerButton: ""
    // A menu under the corner button, with "Add Widget" to tap.
    property bool showMenu: false
    // What to tap: "corner", "menu" or "done".
    property string highlight: ""

    readonly property int columns: tablet ? 8 : 4
    readonly property int rows: tablet ? 5 : 5
    readonly property real cell: tablet ? 118 : 84
    readonly property real gridLeft: (width - columns * cell) / 2
    readonly property real gridTop: tablet ? 70 : 92
    // The cells the widget covers, counted from the top-left corner.
    readonly property int widgetSpan: widget === "small" ? 2 : widget === "large" ? 4 : 0

    clip: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1c2733" }
            GradientStop { position: 0.6; color: "#2b2630" }
            GradientStop { position: 1.0; color: "#4a2c12" }
        }
    }

    // The components of this file read its ids, which the linter cannot see: they would have to be bound to
    // the file, and this Qt's Loader refuses to make bound components.
    // qmllint disable unqualified
    Repeater {
        model: home.columns * home.rows

        Item {
            required property int index
            readonly property int column: index % home.columns
            readonly property int row: Math.floor(index / home.columns)
            visible: !(column < home.widgetSpan && row < home.widgetSpan)
            x: home.gridLeft + column * home.cell
            y: home.gridTop + row * home.cell
            width: home.cell
            height: home.cell
            rotation: home.editing ? (index % 2 === 0 ? -3 : 3) : 0

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height * 0.08
                width: parent.width * 0.72
                height: width
                radius: width * 0.23
                color: ["#3d4b5c", "#56606b", "#2f5a57", "#5b4a66", "#4f5a3a", "#6a4e3c"][(parent.index * 7) % 6]
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: parent.height * 0.04
                width: parent.width * 0.45
                height: 5
                radius: 2.5
                color: Qt.rgba(1, 1, 1, 0.35)
            }
        }
    }
    // qmllint enable unqualified

    Loader {
        active: home.widget !== ""
        x: home.gridLeft + 6
        y: home.gridTop + 4
        rotation: home.editing ? -1.5 : 0
        // qmllint disable unqualified
        sourceComponent: PictureWidget {
            family: home.widget
            size: home.widgetSpan * home.cell - 12
        }
        // qmllint enable unqualified
    }

    // The dock.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: home.tablet ? 14 : 18
        width: home.tablet ? 520 : parent.width - 24
        height: home.tablet ? 96 : 88
        radius: 30
        color: Qt.rgba(1, 1, 1, 0.14)
        Row {
            anchors.centerIn: parent
            spacing: home.tablet ? 26 : 24
            // qmllint disable unqualified
            Repeater {
                model: home.tablet ? 6 : 4
                Rectangle {
                    required property int index
                    width: home.tablet ? 62 : 60
                    height: width
                    radius: width * 0.23
                    rotation: home.editing ? (index % 2 === 0 ? 3 : -3) : 0
                    color: ["#4b5a6b", "#3e6b4f", "#6b5a3e", "#5a4b6b", "#3e5a6b", "#6b3e4b"][index]
                }
            }
            // qmllint enable unqualified
        }
    }

    PicturePill {
        id: corner
        visible: home.editing && home.cornerButton !== ""
        x: 20
        y: 22
        text: home.cornerButton === "Edit" ? qsTr("Edit") : home.cornerButton
        highlighted: home.highlight === "corner"
    }

    Rectangle {
        id: menu
        visible: home.showMenu
        x: 20
        y: corner.y + corner.height + 10
        width: 200
        height: 100
        radius: 14
        color: Qt.rgba(0.22, 0.22, 0.24, 0.97)
        Column {
            anchors.fill: parent
            anchors.margins: 6
            Item {
                width: parent.width
                height: 44
                Text {
                    id: addWidget
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    text: qsTr("Add Widget")
                    color: "white"
                    font.pixelSize: 16
                }
                PictureTouch {
                    visible: home.highlight === "menu"
                    anchors.fill: addWidget
                    anchors.margins: -4
                }
            }
            Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.12) }
            Item {
                width: parent.width
                height: 44
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    text: qsTr("Edit Pages")
                    color: Qt.rgba(1, 1, 1, 0.8)
                    font.pixelSize: 16
                }
            }
        }
    }

    PicturePill {
        visible: home.editing
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 22
        text: qsTr("Done")
        highlighted: home.highlight === "done"
    }
}
