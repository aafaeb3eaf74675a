// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Window
import Zentaro.Keypad
import Zentaro.Widgets

// What the widget host shows when it starts with nothing placed: each kind this device can place, with a
// preview of how it looks and a button that places it at once, and whether the widgets start at login.
// Closing it with nothing placed ends the host, which would have nothing to show.
Window {
    id: window

    // The host's AddWidgetsOffer: `kinds`, `place(kind)`, `startsAtLogin`, `chooseStartsAtLogin(on)`.
    required property var offer
    signal closedWithNothingPlaced()
    property bool placedAny: false

    // The window manager adds the program's name: "Add Widgets — Zentaro".
    title: qsTr("Add Widgets")
    color: "#1c1c1e"
    width: Math.max(560, cards.implicitWidth + 48)
    height: column.implicitHeight + 48
    minimumWidth: 360
    minimumHeight: Math.min(height, 320)
    onClosing: if (!placedAny) closedWithNothingPlaced()

    function titleOf(kind) {
        return kind === "large" ? qsTr("Large Widget") : kind === "small" ? qsTr("Small Widget") : qsTr("Controls Panel")
    }
    function descriptionOf(kind) {
        return kind === "controls" ? qsTr("Switches for the keys and the result, in a panel of their own.")
                                   : qsTr("The whole calculator, with its keys and its result.")
    }

    Column {
        id: column
        x: 24
        y: 24
        width: window.width - 48
        spacing: 16

        Text {
            objectName: "title"
            width: parent.width
            text: qsTr("Add Widgets")
            color: "white"
            font.pixelSize: 24
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            width: parent.width
            text: qsTr("Widgets stay on your desktop, below your windows, and work on the same calculation as the app. Drag one by its frame to move it; right-click it for its menu, where it can be removed.")
            color: "#c7c7cc"
            font.pixelSize: 14
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Flow {
            id: cards
            width: parent.width
            spacing: 16

            // The cards read the window's and their own ids, which the linter cannot see: this Qt's Loader
            // refuses to make the preview's components bound to the file.
            // qmllint disable unqualified
            Repeater {
                model: window.offer.kinds
                Rectangle {
                    id: card
                    required property var modelData
                    readonly property string kind: modelData.kind
                    property string outcome: ""
                    property bool placed: false
                    objectName: "offer_" + kind
                    width: 240
                    height: cardColumn.implicitHeight + 24
                    radius: 14
                    color: "#2c2c2e"

                    Column {
                        id: cardColumn
                        x: 12
                        y: 12
                        width: card.width - 24
                        spacing: 10

                        // The widget as it is drawn, made small; one picture to a reader, with nothing to press.
                        Item {
                            id: preview
                            width: parent.width
                            height: 190
                            clip: true
                            Accessible.role: Accessible.Graphic
                            Accessible.name: qsTr("Preview of the %1").arg(window.titleOf(card.kind))
                            property bool accessibleHidden: true
                            Loader {
                                id: previewContent
                                enabled: false
                                anchors.centerIn: parent
                                sourceComponent: card.kind === "controls" ? controlsPreview : calculatorPreview
                                scale: item ? Math.min(preview.width / (item as Item).implicitWidth,
                                                       preview.height / (item as Item).implicitHeight, 1) : 1
                            }
                            Component {
                                id: calculatorPreview
                                Rectangle {
                                    implicitWidth: card.kind === "small" ? 170 : 364
                                    implicitHeight: card.kind === "small" ? 170 : 382
                                    width: implicitWidth
                                    height: implicitHeight
                                    radius: 22
                                    color: "black"
                                    CalculatorWidgetView {
                                        anchors.fill: parent
                                        anchors.margins: 16
                                        family: card.kind
                                        equation: "12+3"
                                        result: "15"
                                    }
                                }
                            }
                            Component {
                                id: controlsPreview
                                Rectangle {
                                    implicitWidth: panel.implicitWidth
                                    implicitHeight: panel.implicitHeight
                                    width: implicitWidth
                                    height: implicitHeight
                                    radius: 22
                                    color: Qt.rgba(0.11, 0.11, 0.12, 0.96)
                                    ControlsPanelView { id: panel; anchors.fill: parent; shown: false }
                                }
                            }
                        }
                        Text {
                            width: parent.width
                            text: window.titleOf(card.kind)
                            color: "white"
                            font.pixelSize: 17
                            font.weight: Font.DemiBold
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                        Text {
                            width: parent.width
                            text: window.descriptionOf(card.kind)
                            color: "#c7c7cc"
                            font.pixelSize: 13
                            wrapMode: Text.Wrap
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        PlainButton {
                            id: placeButton
                            objectName: "place_" + card.kind
                            width: parent.width
                            height: 36
                            // The controls panel is placed once; widgets may be placed again.
                            enabled: !(card.placed && card.kind === "controls")
                            text: qsTr("Place %1").arg(window.titleOf(card.kind))
                            focusRingRadius: 8
                            background: Rectangle {
                                radius: 8
                                color: !placeButton.enabled ? "#3a3a3c" : placeButton.down ? "#ff9f0a" : "#ff9500"
                            }
                            contentItem: Text {
                                text: qsTr("Place")
                                color: placeButton.enabled ? "white" : "#8e8e93"
                                font.pixelSize: 16
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                            onClicked: {
                                const refused = window.offer.place(card.kind)
                                card.placed = refused === ""
                                if (card.placed)
                                    window.placedAny = true
                                card.outcome = card.placed ? qsTr("Placed on your desktop.") : refused
                            }
                        }
                        Text {
                            objectName: "outcome_" + card.kind
                            width: parent.width
                            visible: text !== ""
                            text: card.outcome
                            color: card.placed ? "#30d158" : "#ff453a"
                            font.pixelSize: 13
                            wrapMode: Text.Wrap
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                }
            }
            // qmllint enable unqualified
        }

        PlainButton {
            id: atLogin
            objectName: "startsAtLogin"
            width: parent.width
            height: 36
            text: qsTr("Start Widgets at Login")
            focusRingRadius: 6
            Accessible.role: Accessible.CheckBox
            Accessible.checkable: true
            Accessible.checked: window.offer.startsAtLogin
            background: Item {}
            contentItem: Row {
                spacing: 10
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22
                    height: 22
                    radius: 5
                    color: window.offer.startsAtLogin ? "#ff9500" : "transparent"
                    border.color: window.offer.startsAtLogin ? "#ff9500" : "#8e8e93"
                    border.width: 2
                    Text {
                        anchors.centerIn: parent
                        visible: window.offer.startsAtLogin
                        text: "\u2713"
                        color: "white"
                        font.pixelSize: 16
                        font.weight: Font.Bold
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: atLogin.text
                    color: "white"
                    font.pixelSize: 15
                }
            }
            onClicked: window.offer.chooseStartsAtLogin(!window.offer.startsAtLogin)
        }

        PlainButton {
            id: done
            objectName: "doneButton"
            anchors.right: parent.right
            width: 96
            height: 36
            text: qsTr("Done")
            focusRingRadius: 8
            background: Rectangle { radius: 8; color: done.down ? "#48484a" : "#3a3a3c" }
            contentItem: Text {
                text: done.text
                color: "white"
                font.pixelSize: 16
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: window.close()
        }
    }

    // What a placement or the login choice could not save.
    NoticeBanner {}
}
