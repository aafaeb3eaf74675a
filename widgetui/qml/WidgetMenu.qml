// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import Zentaro.Widgets

// A placed widget's menu, in a window of its own so that it may reach past a small widget's edges: open the
// app, remove this widget, and how every widget is drawn. It takes the focus (the widget never does) and
// closes when it loses it, or on Escape.
Window {
    id: menu

    property int renderingMode: RenderingMode.FullColor
    property bool wasActive: false
    signal removeChosen()
    signal renderingChosen(int mode)

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    onActiveChanged: {
        if (wasActive && !active)
            close()
        wasActive = active
    }
    width: 220
    height: rows.implicitHeight + 12
    color: "#2c2c2e"
    title: qsTr("Widget Menu")

    // Opens with its top left corner at the global point (x, y), kept on the screen.
    function openAt(x, y) {
        menu.x = Math.min(x, Screen.virtualX + Screen.width - width)
        menu.y = Math.min(y, Screen.virtualY + Screen.height - height)
        menu.show()
        menu.requestActivate()
    }

    readonly property var renderingModes: [
        { mode: RenderingMode.FullColor, title: qsTr("Full Color") },
        { mode: RenderingMode.Accented, title: qsTr("Accented") },
        { mode: RenderingMode.Vibrant, title: qsTr("Vibrant") },
    ]

    // The entries take the focus in turn: the first when the menu opens, the others with the arrow keys or Tab.
    Column {
        id: rows
        x: 6
        y: 6
        width: parent.width - 12
        Accessible.role: Accessible.PopupMenu
        Accessible.name: menu.title
        Keys.onEscapePressed: menu.close()

        MenuRow {
            focus: true
            text: qsTr("Open Zentaro")
            onChosen: WidgetLinks.open("vobrel://")
        }
        MenuRow {
            text: qsTr("Remove Widget")
            onChosen: menu.removeChosen()
        }
        Rectangle { width: parent.width; height: 1; color: "#48484a" }
        Repeater {
            model: menu.renderingModes
            MenuRow {
                required property var modelData
                text: modelData.title
                checked: menu.renderingMode === modelData.mode
                onChosen: menu.renderingChosen(modelData.mode)
            }
        }
    }

    component MenuRow: Rectangle {
        id: row
        property string text
        property bool checked: false
        signal chosen()

        objectName: "menu " + text
        width: parent ? parent.width : 0
        height: 32
        radius: 6
        color: area.containsMouse || activeFocus ? "#0a84ff" : "transparent"
        activeFocusOnTab: true
        Accessible.role: Accessible.MenuItem
        Accessible.name: text
        Accessible.checkable: checked
        Accessible.checked: checked
        Accessible.onPressAction: row.choose()
        Keys.onUpPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
        Keys.onDownPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
        Keys.onReturnPressed: row.choose()
        Keys.onEnterPressed: row.choose()
        Keys.onSpacePressed: row.choose()

        function choose() {
            menu.close()
            row.chosen()
        }

        Text {
            x: 28
            anchors.verticalCenter: parent.verticalCenter
            text: row.text
            color: "white"
            font.pixelSize: 14
            Accessible.ignored: true
        }
        Text {
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: row.checked
            text: "\u2713"
            color: "white"
            font.pixelSize: 14
            Accessible.ignored: true
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: row.choose()
        }
    }
}
