// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Zentaro.Keypad

// The result line over the styled expression line, right-aligned and cut at their heads. Tapping it
// opens the menu: copy entries, then Paste in the calculator or insert and delete entries in history rows.
Item {
    id: display

    property string result
    property string equation
    property real resultFontSize: 40
    property real equationFontSize: 25
    property real spacing: 10
    property bool isHistory: false
    // The menu, made on the first tap (the first window needs nothing of the controls library); null until then.
    readonly property var menu: menuLoader.item
    // The expression line's plain text (its end, for a very long expression).
    readonly property string equationText: equationLine.plainText
    signal pasteRequested()
    // The whole expression as plain text, however long.
    function wholeEquationText() { return equationLine.wholePlainText() }
    // The menu's delete entry was chosen (history rows only).
    signal deleteChosen()
    // Up (-1) or Down (+1) was typed on a history row: the row above or below it takes the focus.
    signal stepRequested(int direction)

    implicitHeight: lines.implicitHeight

    ColumnLayout {
        id: lines
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: display.spacing

        Text {
            id: resultLine
            objectName: "resultLine"
            Layout.fillWidth: true
            Layout.preferredHeight: display.isHistory ? implicitHeight : 59.67
            text: display.result
            color: "white"
            font.pixelSize: display.resultFontSize
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: display.isHistory ? Text.FixedSize : Text.HorizontalFit
            minimumPixelSize: display.resultFontSize / 2
            elide: Text.ElideLeft
            textFormat: Text.PlainText
            // Read-only text to assistive technology, and where the keyboard's focus rests while typing:
            // each new result renames it, which a screen reader announces.
            activeFocusOnTab: true
            Accessible.role: Accessible.EditableText
            Accessible.readOnly: true
            Accessible.name: qsTr("Result") + " " + text
            Keys.onMenuPressed: display.openMenu(0, height)
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_F10 && event.modifiers === Qt.ShiftModifier) {
                    display.openMenu(0, height)
                    event.accepted = true
                } else if (display.isHistory && event.modifiers === Qt.NoModifier
                           && (event.key === Qt.Key_Up || event.key === Qt.Key_Down)) {
                    display.stepRequested(event.key === Qt.Key_Up ? -1 : 1)
                    event.accepted = true
                }
            }
            FocusRing { cornerRadius: 6 }
        }

        EquationLine {
            id: equationLine
            objectName: "equationLine"
            Layout.fillWidth: true
            equation: display.equation
            textColor: "gray"
            fontSize: display.equationFontSize
        }
    }

    // The result line, which holds the keyboard's focus while the user types.
    readonly property alias resultItem: resultLine

    function openMenu(x, y) {
        if (!menuLoader.active) {
            menuLoader.setSource(Qt.resolvedUrl("DisplayMenu.qml"), { display: display })
            menuLoader.active = true
        }
        display.menu.popup(x, y)
    }

    MouseArea {
        anchors.fill: parent
        onClicked: (mouse) => display.openMenu(mouse.x, mouse.y)
    }

    Loader {
        id: menuLoader
        active: false
    }
}
