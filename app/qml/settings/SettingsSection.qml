// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts

// A block of settings rows under its header: the rows one under the other, on white at opacity 0.05 with
// corners of radius 12, indented by 15.
ColumnLayout {
    id: section

    property string headerText
    default property alias content: rows.data

    Layout.fillWidth: true
    spacing: 0

    SettingsSectionHeader {
        Layout.fillWidth: true
        headerText: section.headerText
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
