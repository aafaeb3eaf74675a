// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A settings block's title: semibold 17 on the sheet's grey, level with the sheet's edge plus 20.
Rectangle {
    id: header

    property string headerText
    property string footerText

    implicitHeight: title.implicitHeight + 18
    color: Qt.rgba(0.05, 0.05, 0.05, 1.0)

    Text {
        id: title
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        text: header.headerText
        color: "white"
        font.pixelSize: 17
        font.weight: Font.DemiBold
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
