// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.Keypad
import QtQuick.Layouts
import QtQuick.Templates as T

// A row of the help sheet, tappable over its whole width and 60 high, taller when its text wraps on a
// narrow screen: an optional symbol, its text, then space; a divider of height 1 above it unless it is the
// first.
T.AbstractButton {
    id: row

    property string imageName
    property bool divided: false

    Layout.fillWidth: true
    implicitHeight: Math.max(60, implicitContentHeight + 20)
    rightPadding: 15
    focusPolicy: Qt.TabFocus
    Accessible.onPressAction: row.clicked()
    FocusRing { gap: -4 }
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Item {
        Rectangle {
            visible: row.divided
            width: parent.width
            height: 1
            color: Qt.rgba(0.33, 0.33, 0.35, 0.6)
        }
        Rectangle {
            anchors.fill: parent
            color: row.down ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
        }
    }
    contentItem: RowLayout {
        spacing: 15
        HelpSymbol {
            visible: row.imageName !== ""
            name: row.imageName
            color: "white"
            size: 20
        }
        Text {
            objectName: "rowText"
            text: row.text
            color: "white"
            font.pixelSize: 17
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
    }
}
