pragma ComponentBehavior: Bound

import QtQuick
import Zentaro.Widgets

// A placed widget's menu, in a window of its own so that it may reach past a small widget's edges: open the
// app, remove this widget, and how every widget is drawn. It takes the focus (the widget never does) and
// closes when it loses it, or on Escape.
Window {
    id: menu

    property string renderingMode: "fullColor"
    property bool wasActive: false
    signal removeChosen()
    signal renderingChosen(string mode)

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    onActiveChanged: {
        if (wasActive && !active)
            close()
        wasActive = active
    }
    width: 220
    height: rows.implicitHeight + 12
    color: "#2c2c2e"

    // Opens with its top left corner at the global point (x, y), kept on the screen.
    function openAt(x, y) {
        menu.x = Math.min(x, Screen.virtualX + Screen.width - width)
        menu.y = Math.min(y, Screen.virtualY + Screen.height - height)
        menu.show()
        menu.requestActivate()
    }

    readonly property var renderingModes: [
        { mode: "fullColor", title: qsTr("Full Color") },
        { mode: "accented", title: qsTr("Accented") },
        { mode: "vibrant", title: qsTr("Vibrant") },
    ]

    Item {
        focus: true
        Keys.onEscapePressed: menu.close()
    }

    Column {
        id: rows
        x: 6
        y: 6
        width: parent.width - 12

        MenuRow {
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
        color: area.containsMouse ? "#0a84ff" : "transparent"

        Text {
            x: 28
            anchors.verticalCenter: parent.verticalCenter
            text: row.text
            color: "white"
            font.pixelSize: 14
        }
        Text {
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: row.checked
            text: "\u2713"
            color: "white"
            font.pixelSize: 14
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                menu.close()
                row.chosen()
            }
        }
    }
}
