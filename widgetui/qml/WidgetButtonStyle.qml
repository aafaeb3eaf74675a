// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.Keypad

// A key of the large widget: the label in the key's full frame, and behind it a rounded background inset
// by half the keypad's spacing, in accentGradient for the system orange and a flat fill otherwise. Only the
// background dims while the key is held.
PlainButton {
    id: key

    // `spacing` (the control's own property) is the keypad's spacing: half of it insets the background.
    spacing: 10
    property real cornerRadius: 10
    property color color
    // What the label is drawn as (see drawnLabel); the label itself by default.
    property string glyph: text
    property color fontColor: "white"
    property real fontSize: 20

    readonly property bool showsGradient: fill.showsGradient
    readonly property real backgroundOpacity: fill.opacity

    focusRingRadius: cornerRadius
    focusRingInset: spacing * 0.5

    background: Item {
        KeyFill {
            id: fill
            objectName: "keyBackground"
            anchors.fill: parent
            anchors.margins: key.spacing * 0.5
            color: key.color
            radius: key.cornerRadius
            opacity: key.down ? 0.7 : 1.0
        }
    }

    contentItem: Text {
        text: key.glyph
        color: key.fontColor
        font.pixelSize: key.fontSize
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
