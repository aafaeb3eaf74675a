// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.Keypad
import QtQuick.Layouts
import QtQuick.Templates as T

// A row that does something when tapped anywhere on it: its symbol, its text, then space.
T.AbstractButton {
    id: row

    property string imageName
    property string buttonText
    // What a tap does is the row's clicked handler.

    Layout.fillWidth: true
    implicitHeight: 60
    focusPolicy: Qt.TabFocus
    Accessible.onPressAction: row.clicked()
    FocusRing {}
    Accessible.role: Accessible.Button
    Accessible.name: buttonText

    background: Rectangle { color: row.down ? Qt.rgba(1, 1, 1, 0.06) : "transparent" }
    contentItem: RowLayout {
        spacing: 15
        SettingsSymbol { name: row.imageName; color: "white" }
        Text {
            text: row.buttonText
            color: "white"
            font.pixelSize: 17
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }
}
