// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import Zentaro.Keypad
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T

// A row offering one of `names` in a menu: its symbol and text, the chosen name in grey at the end.
// Choosing says `chosen`; the row shows whatever `selectedName` is bound to.
Item {
    id: picker

    property string imageName
    property string text
    property var names: []
    property string selectedName
    // What the user reads for each of `names` (the names are what is chosen and stored); the names themselves
    // when not given.
    property var shownNames: names
    readonly property alias menu: menu
    readonly property alias button: button
    signal chosen(string name)

    Layout.fillWidth: true
    implicitHeight: 60

    function shownName(name: string): string {
        const index = picker.names.indexOf(name)
        return index >= 0 && index < picker.shownNames.length ? picker.shownNames[index] : name
    }

    RowLayout {
        anchors.fill: parent
        anchors.rightMargin: 15
        spacing: 15

        SettingsSymbol { name: picker.imageName; color: "white" }
        Text {
            text: picker.text
            color: "white"
            font.pixelSize: 17
            // Another language's longer word gets smaller before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            maximumLineCount: 1
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        T.AbstractButton {
            id: button
            objectName: picker.objectName + " button"
            Accessible.role: Accessible.ComboBox
            Accessible.name: picker.text + ": " + picker.shownName(picker.selectedName)
            focusPolicy: Qt.TabFocus
            Accessible.onPressAction: button.clicked()
            FocusRing { cornerRadius: 6; gap: 0 }
            implicitWidth: implicitContentWidth
            implicitHeight: 44
            onClicked: menu.popup(button, button.width - menu.width, button.height)
            contentItem: Text {
                text: picker.shownName(picker.selectedName) + "  \u2303\u2304"
                color: Qt.rgba(0.6, 0.6, 0.62, button.down ? 0.6 : 1.0)
                font.pixelSize: 17
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Menu {
        id: menu
        objectName: picker.objectName + " menu"
        palette.window: Qt.rgba(0.17, 0.17, 0.18, 1)
        palette.windowText: "white"
        palette.light: Qt.rgba(0.28, 0.28, 0.3, 1)
        palette.highlight: Qt.rgba(0.28, 0.28, 0.3, 1)
        palette.highlightedText: "white"
        palette.text: "white"
        palette.buttonText: "white"
        background: Rectangle {
            implicitWidth: 210
            color: Qt.rgba(0.17, 0.17, 0.18, 1)
            radius: 12
        }

        Instantiator {
            model: picker.names
            delegate: MenuItem {
                id: choiceItem
                required property string modelData
                objectName: "choice " + modelData
                text: picker.shownName(modelData)
                checkable: true
                checked: modelData === picker.selectedName
                onTriggered: picker.chosen(modelData)
                Accessible.onPressAction: triggered()
                // Drawn as plain text: "&" is part of a choice, not a shortcut mark.
                contentItem: Text {
                    leftPadding: choiceItem.indicator ? choiceItem.indicator.width + choiceItem.spacing : 0
                    text: choiceItem.text
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 17
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                }
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
