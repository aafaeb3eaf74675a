// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The system's widget gallery over the home screen or StandBy, as the pictures draw it: the list of apps
// with ours to tap ("list"), or our widget's preview with "Add Widget" to tap ("sizes").
Item {
    id: gallery

    property bool tablet: false
    property bool landscape: false
    // "list" or "sizes".
    property string stage: "list"
    // The preview on the "sizes" stage: "small" or "large".
    property string widget: "small"

    clip: true

    Loader {
        anchors.fill: parent
        sourceComponent: gallery.landscape ? standBy : home
        // The components of this file read its ids, which the linter cannot see: they would have to be bound to
        // the file, and this Qt's Loader refuses to make bound components.
        // qmllint disable unqualified
        Component { id: home; PictureHomeScreen { tablet: gallery.tablet; editing: true } }
        // qmllint enable unqualified
        Component { id: standBy; PictureStandBy { editing: true } }
    }
    Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.55) }

    Rectangle {
        id: sheet
        anchors.horizontalCenter: parent.horizontalCenter
        y: gallery.landscape ? 16 : (gallery.tablet ? 60 : 56)
        width: gallery.landscape ? 520 : (gallery.tablet ? 620 : parent.width)
        height: parent.height - y + (gallery.landscape || gallery.tablet ? -16 : 30)
        radius: 22
        color: "#1e1e20"

        // The list of apps, ours on top.
        Column {
            visible: gallery.stage === "list"
            anchors.fill: parent
            anchors.margins: 18
            spacing: 14

            Rectangle {
                width: parent.width
                height: 40
                radius: 11
                color: Qt.rgba(1, 1, 1, 0.1)
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 14
                    text: qsTr("Search Widgets")
                    color: Qt.rgba(1, 1, 1, 0.45)
                    font.pixelSize: 16
                }
            }

            Repeater {
                model: gallery.landscape ? 4 : 6
                Item {
                    required property int index
                    width: parent.width
                    height: 52
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: -4
                        radius: 12
                        color: parent.index === 0 ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
                    }
                    PictureAppIcon {
                        visible: parent.index === 0
                        anchors.verticalCenter: parent.verticalCenter
                        size: 44
                    }
                    Rectangle {
                        visible: parent.index !== 0
                        anchors.verticalCenter: parent.verticalCenter
                        width: 44
                        height: 44
                        radius: 10
                        color: ["#3d4b5c", "#56606b", "#2f5a57", "#5b4a66", "#4f5a3a", "#6a4e3c"][parent.index % 6]
                    }
                    Text {
                        id: appName
                        visible: parent.index === 0
                        anchors.verticalCenter: parent.verticalCenter
                        x: 60
                        text: "Zentaro"
                        color: "white"
                        font.pixelSize: 18
                        font.weight: Font.DemiBold
                    }
                    Rectangle {
                        visible: parent.index !== 0
                        anchors.verticalCenter: parent.verticalCenter
                        x: 60
                        width: 90 + (parent.index * 37) % 80
                        height: 10
                        radius: 5
                        color: Qt.rgba(1, 1, 1, 0.25)
                    }
                    PictureTouch {
                        visible: parent.index === 0
                        anchors.fill: appName
                        anchors.margins: -4
                    }
                }
            }
        }

        // Our widget's preview and the button that adds it.
        Item {
            visible: gallery.stage === "sizes"
            anchors.fill: parent
            anchors.margins: 18

            Row {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                PictureAppIcon { size: 34 }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Zentaro"
                    color: "white"
                    font.pixelSize: 20
                    font.weight: Font.DemiBold
                }
            }

            PictureWidget {
                id: preview
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: title.bottom
                anchors.topMargin: gallery.landscape ? 14 : 30
                family: gallery.widget
                preview: true
                showWidgetBackground: !gallery.landscape
                size: gallery.landscape ? 190 : (gallery.widget === "small" ? 200 : 360)
            }

            // The sizes to choose from: the small and the large widget.
            Row {
                id: dots
                visible: !gallery.landscape
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: preview.bottom
                anchors.topMargin: 18
                spacing: 8
                // qmllint disable unqualified
                Repeater {
                    model: gallery.tablet ? ["large"] : ["small", "large"]
                    Rectangle {
                        required property string modelData
                        width: 8
                        height: 8
                        radius: 4
                        color: modelData === gallery.widget ? "white" : Qt.rgba(1, 1, 1, 0.3)
                    }
                }
                // qmllint enable unqualified
            }

            PicturePill {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: gallery.landscape ? 4 : 40
                text: qsTr("Add Widget")
                filled: true
                fontSize: 17
                highlighted: true
            }
        }
    }
}
