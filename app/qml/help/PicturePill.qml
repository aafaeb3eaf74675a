// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.Keypad

// A button of the system's editing screens as our pictures draw it; the one to tap is ringed in accentLight
// with a touch mark on it.
Rectangle {
    id: pill

    property string text
    property bool highlighted: false
    property bool filled: false
    property real fontSize: 15

    implicitWidth: text.length === 1 ? implicitHeight : label.implicitWidth + 28
    implicitHeight: fontSize * 2.2
    radius: height / 2
    color: filled ? Accent.accentLight : Qt.rgba(0.35, 0.35, 0.38, 0.9)

    Text {
        id: label
        anchors.centerIn: parent
        text: pill.text
        color: "white"
        font.pixelSize: pill.text.length === 1 ? pill.fontSize * 1.4 : pill.fontSize
        font.weight: Font.DemiBold
    }

    PictureTouch {
        visible: pill.highlighted
        anchors.fill: parent
    }
}
