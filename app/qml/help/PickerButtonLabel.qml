// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// What a PickerButtonStyle shows: its symbol and text in white, side by side in the middle of whatever width
// the row gives, the text shrunk a little and then cut short when the width is narrow.
Item {
    id: label

    property string text
    property string imageName

    implicitWidth: symbol.implicitWidth + row.spacing + optionText.implicitWidth

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        HelpSymbol {
            id: symbol
            anchors.verticalCenter: parent.verticalCenter
            name: label.imageName
            color: "white"
            size: 15
        }
        Text {
            id: optionText
            objectName: "optionText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, label.width - symbol.width - row.spacing)
            height: 13.5
            verticalAlignment: Text.AlignVCenter
            text: label.text
            color: "white"
            font.pixelSize: 17
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 17 * 0.8
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
