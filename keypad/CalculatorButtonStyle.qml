// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.Keypad

// One finished key: its label over a flat fill dimmed to 0.7 while pressed, or over accentGradient (never
// dimmed) when its colour is the system orange.
PlainButton {
    id: key

    property color color
    // What the label is drawn as (see drawnLabel); the label itself by default.
    property string glyph: text
    property color fontColor: "white"
    property real fontSize: 30
    property real cornerRadius: 17

    readonly property bool showsGradient: fill.showsGradient

    opacity: (down && !showsGradient) ? 0.7 : 1.0
    focusRingRadius: cornerRadius

    background: KeyFill {
        id: fill
        color: key.color
        radius: key.cornerRadius
    }

    contentItem: Text {
        text: key.glyph
        color: key.fontColor
        font.pixelSize: key.fontSize
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
    }
}
