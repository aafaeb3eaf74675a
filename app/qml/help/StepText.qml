// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A text of the instructions: the system font at size 17, white, wrapped, with 5 more between its lines.
Text {
    color: "white"
    font.pixelSize: 17
    wrapMode: Text.WordWrap
    lineHeightMode: Text.FixedHeight
    lineHeight: fontInfo.pixelSize * 1.17 + 5
    textFormat: Text.PlainText
}
