// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Zentaro.App
import Zentaro.Keypad

// Places our widgets or controls here and now: one button per kind in `kinds` that this device offers,
// and what came of the last press. The widget host (vobrel-widgets) shows what is placed.
Column {
    id: row

    required property bool isTablet
    required property int systemMajorVersion
    // Any of "small", "large", "controls".
    property var kinds: []

    readonly property alias placer: placer
    readonly property var offered: kinds.filter(kind => placer.offers(kind))

    width: parent ? parent.width : 0
    spacing: 8
    visible: offered.length > 0

    HelpWidgetPlacer {
        id: placer
        isTablet: row.isTablet
        systemMajorVersion: row.systemMajorVersion
    }

    Flow {
        width: row.width
        spacing: 10

        Repeater {
            model: row.offered

            Button {
                id: placeButton
                required property string modelData
                objectName: "place " + modelData
                text: modelData === "small" ? qsTr("Place Small Widget")
                    : modelData === "large" ? qsTr("Place Large Widget") : qsTr("Place Controls Panel")
                Accessible.name: text
                onClicked: placer.place(modelData)
                focusPolicy: Qt.TabFocus
                // This Qt gives a button no accessible press action of its own.
                Accessible.onPressAction: clicked()
                FocusRing { cornerRadius: 8; gap: 0 }
                // A secondary action beside the page's steps: accent text on a faint accent tint, unlike
                // the filled pill of the selected page; side by side even on a phone.
                width: Math.min(implicitWidth, (row.width - (row.offered.length - 1) * 10) / row.offered.length)
                topPadding: 8
                bottomPadding: 8
                leftPadding: 14
                rightPadding: 14
                contentItem: Text {
                    text: placeButton.text
                    color: Accent.accentLight
                    font.pixelSize: 15
                    font.weight: Font.Medium
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 8
                    color: Qt.rgba(Accent.accentLight.r, Accent.accentLight.g, Accent.accentLight.b,
                                   placeButton.down ? 0.25 : 0.14)
                }
            }
        }
    }

    Text {
        objectName: "placementMessage"
        visible: text !== ""
        width: row.width
        text: placer.message
        color: placer.lastPlaced ? Qt.rgba(1, 1, 1, 0.8) : Qt.rgba(1, 0.45, 0.4, 1)
        font.pixelSize: 15
        wrapMode: Text.WordWrap
    }
}
