// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts

// A block of the help sheet: its header in semibold 17, then its rows one under the other on white at
// opacity 0.05, corners of radius 12, indented by 15 (the settings sheet's block look).
ColumnLayout {
    id: section

    property string headerText
    default property alias content: rows.data

    Layout.fillWidth: true
    spacing: 0

    Text {
        Layout.leftMargin: 20
        Layout.topMargin: 10
        Layout.bottomMargin: 10
        text: section.headerText
        color: "white"
        font.pixelSize: 17
        font.weight: Font.DemiBold
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        implicitHeight: rows.implicitHeight
        radius: 12
        color: Qt.rgba(1, 1, 1, 0.05)

        ColumnLayout {
            id: rows
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 15
            spacing: 0
        }
    }
}
