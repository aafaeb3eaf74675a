// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Zentaro.Keypad

// The header of a sheet: its title in bold 32 and a round close button.
Item {
    id: header

    property string text
    signal dismiss()

    Layout.fillWidth: true
    implicitHeight: 80

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 5
        anchors.leftMargin: 20
        anchors.rightMargin: 20

        Text {
            text: header.text
            color: "white"
            font.pixelSize: 32
            font.bold: true
            // A longer title (another language's) gets smaller before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 22
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.fillWidth: true
        }

        Button {
            id: closeButton
            objectName: "closeButton"
            Accessible.name: qsTr("Close")
            implicitWidth: 30
            implicitHeight: 30
            onClicked: header.dismiss()
            focusPolicy: Qt.TabFocus
            // This Qt gives a button no accessible press action of its own.
            Accessible.onPressAction: clicked()
            FocusRing { cornerRadius: 15; gap: 0 }
            contentItem: SymbolIcon {
                name: "xmark"
                color: Qt.rgba(0.7, 0.7, 0.7, 1)
            }
            background: Rectangle {
                radius: width / 2
                color: Qt.rgba(0.4, 0.4, 0.4, closeButton.down ? 0.6 : 0.35)
            }
        }
    }
}
