// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Zentaro.App
import Zentaro.Keypad

// A desktop's instructions, which are also its welcome at the first start: what Zentaro offers beside this
// window, buttons that place a widget or the controls panel and start the panel at login, then how widgets
// are placed, moved and removed here, with pictures taken from the real windows on a desktop.
Flickable {
    id: page

    required property VobrelApp app

    readonly property string pageTitle: qsTr("Zentaro on This Desktop")
    readonly property real columnWidth: Math.min(width - 40, 720)

    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight + 40
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    // Keeps what has the keyboard focus in view, as Tab walks down the page.
    function showItem(item) {
        const top = item.mapToItem(column, 0, 0).y + column.y
        if (top < contentY)
            contentY = Math.max(0, top - 20)
        else if (top + item.height > contentY + height)
            contentY = Math.min(contentHeight - height, top + item.height - height + 20)
    }

    Column {
        id: column
        x: (page.width - width) / 2
        y: 10
        width: page.columnWidth
        spacing: 20

        StepText {
            width: parent.width
            text: qsTr("Zentaro is more than this window. On this desktop it also gives you:")
        }

        Repeater {
            model: [
                { title: qsTr("Widgets on your desktop"),
                  text: qsTr("A whole calculator that stays on your desktop, below your windows, and a panel of switches for its keys.") },
                { title: qsTr("A panel behind the icon in the notification area"),
                  text: qsTr("Zentaro Today opens over whatever you are doing, and closes again when you click elsewhere.") },
                { title: qsTr("One calculation everywhere"),
                  text: qsTr("This window, the widgets, the panel and the zentaro command share one calculation and one history: go on where you left off.") },
                { title: qsTr("Sums from your desktop's search"),
                  text: qsTr("Type a sum into the desktop's search and its result shows there, ready to copy.") }
            ]
            Row {
                id: offerRow
                required property var modelData
                width: column.width
                spacing: 12
                Rectangle {
                    y: 8
                    width: 8
                    height: 8
                    radius: 4
                    color: Accent.accentLight
                }
                Column {
                    width: offerRow.width - 20
                    spacing: 2
                    Text {
                        width: parent.width
                        text: offerRow.modelData.title
                        color: "white"
                        font.pixelSize: 17
                        font.weight: Font.DemiBold
                        wrapMode: Text.WordWrap
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Text {
                        width: parent.width
                        text: offerRow.modelData.text
                        color: "#c7c7cc"
                        font.pixelSize: 15
                        wrapMode: Text.WordWrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }

        WidgetPlacementRow {
            id: placing
            width: parent.width
            isTablet: page.app.isTablet
            systemMajorVersion: page.app.systemMajorVersion
            kinds: ["large", "controls"]
        }

        Button {
            id: panelAtLogin
            objectName: "panelAtLogin"
            text: loginChoice.startsAtLogin ? qsTr("The Panel Starts at Login") : qsTr("Start the Panel at Login")
            enabled: !loginChoice.startsAtLogin
            Accessible.name: text
            focusPolicy: Qt.TabFocus
            // This Qt gives a button no accessible press action of its own.
            Accessible.onPressAction: if (enabled) clicked()
            onClicked: loginChoice.choose(true)
            onActiveFocusChanged: if (activeFocus) page.showItem(panelAtLogin)
            FocusRing { cornerRadius: 8; gap: 0 }
            topPadding: 8
            bottomPadding: 8
            leftPadding: 14
            rightPadding: 14
            contentItem: Text {
                text: panelAtLogin.text
                color: panelAtLogin.enabled ? Accent.accentLight : "#8e8e93"
                font.pixelSize: 15
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: 8
                color: Qt.rgba(Accent.accentLight.r, Accent.accentLight.g, Accent.accentLight.b,
                               panelAtLogin.down ? 0.3 : 0.15)
            }
            PanelAtLogin { id: loginChoice }
        }

        Text {
            width: parent.width
            topPadding: 10
            text: qsTr("Widgets on This Desktop")
            color: "white"
            font.pixelSize: 22
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Repeater {
            model: [
                { text: qsTr("1. Choose a Place button above, or open Zentaro Widgets from your applications and choose Place. The widget shows at once, and from then on at every login."),
                  picture: "desktop-widgets", description: qsTr("A large widget and the controls panel at the top left of a desktop") },
                { text: qsTr("2. To move a widget, drag it by its frame, outside its keys. It opens where you left it at your next login."),
                  picture: "", description: "" },
                { text: qsTr("3. Right-click a widget's frame for its menu, or press Shift+F10 when it has the keyboard: open Zentaro, change how every widget is drawn, or remove this widget with Remove Widget."),
                  picture: "desktop-widget-menu", description: qsTr("A large widget with its menu open: Open Zentaro, the ways of drawing the widgets, and Remove Widget") },
                { text: qsTr("4. Click a widget to type into it from the keyboard; it gives the keyboard back when you click elsewhere."),
                  picture: "", description: "" }
            ]
            Column {
                id: step
                required property var modelData
                width: column.width
                spacing: 12
                StepText {
                    width: parent.width
                    text: step.modelData.text
                }
                Image {
                    objectName: "desktopPicture"
                    visible: step.modelData.picture !== ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: visible ? "qrc:/zentaro/help/" + step.modelData.picture + ".png" : ""
                    width: Math.min(sourceSize.width, parent.width)
                    height: sourceSize.width > 0 ? width * sourceSize.height / sourceSize.width : 0
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTr("Picture: %1").arg(step.modelData.description)
                }
            }
        }
    }
}
