// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.Widgets

// Control Center as the pictures draw it, step by step: the usual controls with + to tap ("grid"), an
// empty page with "Add a Control" ("edit"), the controls gallery at our section ("gallery"), our two
// display controls ("displays") and our whole panel of controls ("controls"). Our controls are the real
// controls panel view.
Item {
    id: center

    property bool tablet: false
    property string stage: "grid"

    clip: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#2a3038" }
            GradientStop { position: 1.0; color: "#121214" }
        }
    }

    // A tablet's screen is larger: the same controls, drawn larger.
    Item {
        id: stageArea
        readonly property real zoom: center.tablet ? 1.4 : 1
        anchors.centerIn: parent
        width: center.width / zoom
        height: center.height / zoom
        scale: zoom

        // Someone's usual controls: plain round buttons and two larger tiles.
        Grid {
            visible: center.stage === "grid"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 90
            columns: 4
            spacing: 18
            Repeater {
                model: 16
                Rectangle {
                    required property int index
                    width: 70
                    height: 70
                    radius: 35
                    color: index % 5 === 0 ? Qt.rgba(1, 1, 1, 0.3) : Qt.rgba(1, 1, 1, 0.14)
                    Rectangle {
                        anchors.centerIn: parent
                        width: 26
                        height: 26
                        radius: 13
                        color: Qt.rgba(1, 1, 1, 0.55)
                    }
                }
            }
        }
        PicturePill {
            visible: center.stage === "grid"
            x: 20
            y: 22
            text: "+"
            highlighted: true
        }

        // An empty page being edited.
        Column {
            visible: center.stage === "edit"
            anchors.centerIn: parent
            spacing: 18
            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 4
                spacing: 18
                Repeater {
                    model: 16
                    Rectangle {
                        width: 64
                        height: 64
                        radius: 32
                        color: "transparent"
                        border.color: Qt.rgba(1, 1, 1, 0.18)
                        border.width: 2
                    }
                }
            }
            PicturePill {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Add a Control")
                fontSize: 17
                highlighted: true
            }
        }

        // The controls gallery, scrolled to our section.
        Rectangle {
            visible: center.stage === "gallery"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
            width: center.tablet ? 520 : parent.width - 20
            height: parent.height - y - 10
            radius: 22
            color: "#1e1e20"
            clip: true

            Rectangle {
                id: search
                x: 16
                y: 16
                width: parent.width - 32
                height: 40
                radius: 11
                color: Qt.rgba(1, 1, 1, 0.1)
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 14
                    text: qsTr("Search Controls")
                    color: Qt.rgba(1, 1, 1, 0.45)
                    font.pixelSize: 16
                }
            }
            Row {
                id: section
                x: 20
                anchors.top: search.bottom
                anchors.topMargin: 22
                spacing: 10
                PictureAppIcon { size: 30 }
                Text {
                    id: sectionTitle
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Zentaro"
                    color: "white"
                    font.pixelSize: 19
                    font.weight: Font.DemiBold
                }
            }
            PictureTouch {
                x: section.x
                y: section.y
                width: section.width
                height: section.height
            }
            Loader {
                active: center.stage === "gallery"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: section.bottom
                anchors.topMargin: 6
                sourceComponent: ControlsPanelView { shown: false }
            }
        }

        // Our display controls alone on a page, or the whole panel: the panel shown, so the displays carry
        // the calculation.
        Loader {
            id: panelLoader
            active: center.stage === "displays" || center.stage === "controls"
            anchors.horizontalCenter: parent.horizontalCenter
            y: center.tablet ? (parent.height - panelHeight) / 2 : 70
            width: item ? (item as Item).implicitWidth : 0
            height: center.stage === "displays" ? 100 : panelHeight
            clip: true
            readonly property real panelHeight: item ? (item as Item).implicitHeight : 0

            sourceComponent: ControlsPanelView {
                objectName: "pictureControls"
                width: implicitWidth
                height: implicitHeight
                shown: true
            }
        }
        PictureTouch {
            visible: center.stage === "displays"
            x: panelLoader.x + 16
            y: panelLoader.y + 16
            width: panelLoader.width - 32
            height: 68
        }
    }
}
