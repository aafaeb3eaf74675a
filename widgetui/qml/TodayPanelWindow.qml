// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.Keypad
import Zentaro.Widgets

// The Today panel: a platter with the panel's header ("ZENTARO" and the Show More / Show Less switch)
// over the content area, whose size the controller gives for each mode. The calculator hangs from the
// content's top, inset 10 from the left and right and 330 tall; the compact area shows its header whole and
// leaves the keypad out.
Window {
    id: window

    readonly property alias controller: controller
    readonly property alias model: model
    readonly property alias view: view
    readonly property alias content: content
    readonly property alias modeSwitch: modeSwitch
    readonly property real headerHeight: 40
    readonly property real platterRadius: 13
    // Behind a status icon the panel hides when it loses the focus, unless pinned open.
    property bool inTray: false
    property bool pinned: false

    flags: Qt.Window
    color: "transparent"
    readonly property real panelHeight: headerHeight + controller.contentHeight

    width: controller.contentWidth
    height: panelHeight
    minimumWidth: width
    maximumWidth: width
    minimumHeight: panelHeight
    maximumHeight: panelHeight

    // A window manager holds a window to its size limits: they are widened before the size changes, or
    // the panel would stay compact when it expands.
    onPanelHeightChanged: {
        minimumHeight = Math.min(minimumHeight, panelHeight)
        maximumHeight = Math.max(maximumHeight, panelHeight)
        height = panelHeight
        minimumHeight = panelHeight
        maximumHeight = panelHeight
    }
    title: qsTr("Zentaro Today")

    TodayPanelController { id: controller }
    TodayCalculatorModel { id: model }

    function reportState() {
        controller.windowStateChanged(window.visible, window.visibility === Window.Minimized, window.active)
    }
    Component.onCompleted: reportState()
    onVisibleChanged: reportState()
    onVisibilityChanged: reportState()
    onActiveChanged: reportState()

    Rectangle {
        id: platter
        objectName: "platter"
        anchors.fill: parent
        radius: window.platterRadius
        color: TodayAppearance.materialColor
    }

    Item {
        id: header
        objectName: "header"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: window.headerHeight

        Rectangle {
            id: appIcon
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            width: 20
            height: 20
            radius: 5
            color: "black"
            // The app's black icon would vanish on the dark platter without an edge.
            border.color: TodayAppearance.dark ? Qt.rgba(1, 1, 1, 0.25) : "transparent"
            border.width: 1
            KeyFill {
                anchors { right: parent.right; bottom: parent.bottom; margins: 3 }
                width: 7
                height: 7
                radius: 2
                color: Accent.systemOrange
            }
        }
        Text {
            anchors { left: appIcon.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
            text: "ZENTARO"
            Accessible.role: Accessible.Heading
            Accessible.name: qsTr("Zentaro")
            color: TodayAppearance.secondaryLabelColor
            font.pixelSize: 13
            font.weight: Font.DemiBold
            font.letterSpacing: 0.5
        }
        // Keeps the panel open when it loses the focus: a pin, upright and filled while pinned.
        Item {
            id: pin
            objectName: "pin"
            visible: window.inTray
            anchors { right: modeSwitch.visible ? modeSwitch.left : parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            width: 16
            height: 16
            rotation: window.pinned ? 0 : 45
            Accessible.role: Accessible.CheckBox
            Accessible.name: qsTr("Keep Open")
            Accessible.checkable: true
            Accessible.checked: window.pinned
            Accessible.onPressAction: window.pinned = !window.pinned
            Accessible.onToggleAction: window.pinned = !window.pinned
            activeFocusOnTab: visible
            Keys.onSpacePressed: window.pinned = !window.pinned
            FocusRing { cornerRadius: 4 }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 1
                width: 9
                height: 9
                radius: 4.5
                color: window.pinned ? TodayAppearance.secondaryLabelColor : "transparent"
                border.color: TodayAppearance.secondaryLabelColor
                border.width: 1.5
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                width: 1.5
                height: 6
                color: TodayAppearance.secondaryLabelColor
            }
            MouseArea {
                anchors.fill: parent
                anchors.margins: -6
                onClicked: window.pinned = !window.pinned
            }
        }
        Text {
            id: modeSwitch
            objectName: "modeSwitch"
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            visible: controller.canExpand
            text: controller.expanded ? qsTr("Show Less") : qsTr("Show More")
            color: TodayAppearance.secondaryLabelColor
            font.pixelSize: 13
            font.weight: Font.Medium
            // A disclosure button to assistive technology: expanded while the panel shows its keys.
            Accessible.role: Accessible.Button
            Accessible.name: text
            property bool accessibleExpanded: controller.expanded
            Accessible.onPressAction: controller.expanded = !controller.expanded
            activeFocusOnTab: visible
            Keys.onSpacePressed: controller.expanded = !controller.expanded
            Keys.onReturnPressed: controller.expanded = !controller.expanded
            Keys.onEnterPressed: controller.expanded = !controller.expanded
            FocusRing { cornerRadius: 4 }
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                onClicked: controller.expanded = !controller.expanded
            }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: TodayAppearance.secondaryLabelColor
            opacity: 0.25
        }
    }

    // The preferred content size of the mode; the calculator is cut off below it.
    Item {
        id: content
        objectName: "content"
        anchors { left: parent.left; top: header.bottom }
        width: controller.contentWidth
        height: controller.contentHeight
        clip: true
        // Typing goes to the keypad, whichever key was tapped last.
        focus: true
        Keys.onPressed: (event) => {
            if (model.typeKey(event.key, event.text, event.modifiers))
                event.accepted = true
        }

        TodayCalculatorView {
            id: view
            objectName: "todayView"
            x: controller.horizontalInset
            y: 0
            width: content.width - 2 * controller.horizontalInset
            height: controller.hostedHeight
            showsKeypad: controller.expanded
            equation: model.equation
            result: model.result
            topLine: model.topLine
            decimals: model.decimals
            decimalSeparator: model.decimalSeparator
        }
    }

    // What a key, "=" or setting of this window could not save.
    NoticeBanner {}
}
