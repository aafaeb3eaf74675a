// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.App
import Zentaro.Keypad

// The menu a tap on a calculation display opens: copy entries, then Paste in the calculator or insert and
// delete entries in history rows.
AppMenu {
    id: menu

    required property CalculatorDisplayView display

    objectName: "displayMenu"
    parent: menu.display
    AppMenuItem {
        text: qsTr("Copy Result")
        symbol: "doc.on.doc"
        onTriggered: Pasteboard.copy(menu.display.result)
    }
    AppMenuItem {
        text: qsTr("Copy Expression")
        symbol: "doc.on.doc"
        onTriggered: Pasteboard.copy(menu.display.wholeEquationText())
    }
    AppMenuSeparator {}
    AppMenuItem {
        text: qsTr("Paste")
        symbol: "doc.on.clipboard"
        visible: !menu.display.isHistory
        onTriggered: menu.display.pasteRequested()
    }
    AppMenuItem {
        text: qsTr("Insert Result")
        symbol: "doc.badge.plus"
        visible: menu.display.isHistory
        onTriggered: KeyPress.press(menu.display.result, true)
    }
    AppMenuItem {
        text: qsTr("Insert Expression")
        symbol: "doc.badge.plus"
        visible: menu.display.isHistory
        onTriggered: KeyPress.press(menu.display.equation, true)
    }
    AppMenuSeparator {
        visible: menu.display.isHistory
    }
    AppMenuItem {
        text: qsTr("Delete")
        symbol: "xmark.circle.fill"
        destructive: true
        visible: menu.display.isHistory
        onTriggered: menu.display.deleteChosen()
    }
}
