// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.Keypad

// The picture of one instruction step, named as the step's image asset ("iPhone-H1", "iPad-C4", ...). Each
// is drawn here, with our real widget and control views in it, on a device's screen (a phone upright or on
// its side, a tablet), scaled to fit `frameWidth` (or `frameHeight`) and centred. A picture takes no input.
Item {
    id: picture

    property string name
    property real frameWidth: 0
    property real frameHeight: 0

    // name → what the screen shows.
    readonly property var scenes: ({
        "iPhone-HN1": { scene: "home", corner: "Edit", menu: true, highlight: "menu" },
        "iPhone-H1": { scene: "home", corner: "+", highlight: "corner" },
        "iPhone-H2": { scene: "gallery", stage: "list" },
        "iPhone-H3": { scene: "gallery", stage: "sizes", widget: "small" },
        "iPhone-H4": { scene: "home", widget: "small", highlight: "done" },
        "iPhone-S1": { scene: "charging" },
        "iPhone-S2": { scene: "standby", landscape: true },
        "iPhone-S3": { scene: "standby", landscape: true, editing: true, highlight: "corner" },
        "iPhone-S4": { scene: "gallery", landscape: true, stage: "list" },
        "iPhone-S5": { scene: "gallery", landscape: true, stage: "sizes", widget: "small" },
        "iPhone-S6": { scene: "standby", landscape: true, editing: true, widget: "small", highlight: "done" },
        "iPhone-C1": { scene: "controlCenter", stage: "grid" },
        "iPhone-C2": { scene: "controlCenter", stage: "edit" },
        "iPhone-C3": { scene: "controlCenter", stage: "gallery" },
        "iPhone-C4": { scene: "controlCenter", stage: "displays" },
        "iPhone-C5": { scene: "controlCenter", stage: "controls" },
        "iPad-HN1": { scene: "home", corner: "+", menu: true, highlight: "menu" },
        "iPad-H1": { scene: "home", corner: "+", highlight: "corner" },
        "iPad-H2": { scene: "gallery", stage: "list" },
        "iPad-H3": { scene: "gallery", stage: "sizes", widget: "large" },
        "iPad-H4": { scene: "home", widget: "large", highlight: "done" },
        "iPad-C1": { scene: "controlCenter", stage: "grid" },
        "iPad-C2": { scene: "controlCenter", stage: "edit" },
        "iPad-C3": { scene: "controlCenter", stage: "gallery" },
        "iPad-C4": { scene: "controlCenter", stage: "displays" },
        "iPad-C5": { scene: "controlCenter", stage: "controls" }
    })
    readonly property var scene: scenes[name] ?? null
    readonly property bool tablet: name.startsWith("iPad-")
    readonly property bool landscape: scene !== null && scene.landscape === true
    readonly property size screenSize: tablet ? Qt.size(1180, 820) : landscape ? Qt.size(680, 390) : Qt.size(390, 720)
    readonly property real bezel: tablet ? 26 : 16
    readonly property real naturalWidth: screenSize.width + 2 * bezel
    readonly property real naturalHeight: screenSize.height + 2 * bezel
    readonly property Item screen: sceneLoader.item as Item

    implicitWidth: frameWidth > 0 ? frameWidth : frameHeight * naturalWidth / naturalHeight
    implicitHeight: frameWidth > 0 ? frameWidth * naturalHeight / naturalWidth : frameHeight
    enabled: false
    // One image to assistive technology, described in a few words; the live views drawn inside it are left
    // out of the tree, so none of their keys can be read or pressed.
    // Its name is what a screen reader reads: the words, never the asset's name.
    Accessible.role: Accessible.Graphic
    Accessible.name: {
        const where = picture.tablet ? qsTr("a tablet") : qsTr("a phone")
        switch (picture.scene?.scene) {
        case "home": return qsTr("Picture: the home screen of %1 being edited").arg(where)
        case "gallery": return qsTr("Picture: the widget gallery of %1").arg(where)
        case "charging": return qsTr("Picture: a phone charging on its side")
        case "standby": return qsTr("Picture: StandBy on a phone on its side")
        case "controlCenter": return qsTr("Picture: the Control Center of %1").arg(where)
        }
        return qsTr("Picture")
    }
    Component.onCompleted: AccessibleTree.leaveOutBelow(picture)

    Item {
        id: device
        anchors.centerIn: parent
        width: picture.naturalWidth
        height: picture.naturalHeight
        scale: Math.min(picture.width / picture.naturalWidth, picture.height / picture.naturalHeight)

        Rectangle {
            anchors.fill: parent
            radius: picture.tablet ? 48 : 56
            color: "#2a2a2c"
            border.color: "#4a4a4e"
            border.width: 3
        }

        Item {
            x: picture.bezel
            y: picture.bezel
            width: picture.screenSize.width
            height: picture.screenSize.height
            clip: true

            Loader {
                id: sceneLoader
                anchors.fill: parent
                active: picture.scene !== null
                onLoaded: AccessibleTree.leaveOutBelow(picture)
                sourceComponent: {
                    switch (picture.scene?.scene) {
                    case "home": return home
                    case "gallery": return gallery
                    case "charging": return charging
                    case "standby": return standBy
                    case "controlCenter": return controlCenter
                    }
                    return null
                }
            }
        }
    }

    // The components of this file read its ids, which the linter cannot see: they would have to be bound to
    // the file, and this Qt's Loader refuses to make bound components.
    // qmllint disable unqualified
    Component {
        id: home
        PictureHomeScreen {
            tablet: picture.tablet
            widget: picture.scene.widget ?? ""
            editing: true
            cornerButton: picture.scene.corner ?? ""
            showMenu: picture.scene.menu === true
            highlight: picture.scene.highlight ?? ""
        }
    }
    Component {
        id: gallery
        PictureWidgetGallery {
            tablet: picture.tablet
            landscape: picture.landscape
            stage: picture.scene.stage
            widget: picture.scene.widget ?? "small"
        }
    }
    // qmllint enable unqualified
    Component {
        id: charging
        PictureCharging {}
    }
    // qmllint disable unqualified
    Component {
        id: standBy
        PictureStandBy {
            editing: picture.scene.editing === true
            showWidget: picture.scene.widget === "small"
            highlight: picture.scene.highlight ?? ""
        }
    }
    Component {
        id: controlCenter
        PictureControlCenter {
            tablet: picture.tablet
            stage: picture.scene.stage
        }
    }
    // qmllint enable unqualified
}
