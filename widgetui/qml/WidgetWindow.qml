// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.Widgets
import Zentaro.Keypad

// One placed widget in a frameless window of its own: the host's container (rounded, black or, in the
// tinted modes, the host's tinted material) when the background is shown, the content inside the host's
// margins. Without the background the content stands on the host's dark surface, as on a stand-by screen.
// Drag it by its container, outside the keys, with the left button to move it; the right button opens its
// menu. The host that shows it (when one does) removes it and changes the drawing of all.
Window {
    id: window

    // "small", "large" or "controls".
    property string kind: "small"
    property bool showWidgetBackground: true
    property int renderingMode: RenderingMode.FullColor
    property QtObject host: null
    property int placementIndex: -1

    readonly property bool tinted: renderingMode !== RenderingMode.FullColor
    readonly property color containerColor: tinted ? "#1d2a3a" : "black"
    readonly property color surfaceColor: showWidgetBackground ? containerColor : "black"
    readonly property alias entry: entry
    readonly property Item widget: content.item as Item

    flags: Qt.Window | Qt.FramelessWindowHint
    color: showWidgetBackground ? "transparent" : surfaceColor
    width: kind === "small" ? 170 : kind === "large" ? 364 : content.implicitWidth
    height: kind === "small" ? 170 : kind === "large" ? 382 : content.implicitHeight
    title: kind === "controls" ? qsTr("Zentaro — Controls Panel")
         : kind === "large" ? qsTr("Zentaro — Large Widget") : qsTr("Zentaro — Small Widget")

    // A widget never takes the keyboard focus by itself (the desktop layer refuses it), but a click into it
    // gives it the focus until it loses it again; then it refuses it once more.
    function takeFocus() {
        if (window.flags & Qt.WindowDoesNotAcceptFocus) {
            window.refusesFocus = true
            window.flags = window.flags & ~Qt.WindowDoesNotAcceptFocus
        }
        if (window.host)
            window.host.takeFocus(window)
        else
            window.requestActivate()
    }
    property bool refusesFocus: false
    // While its own menu has the focus the widget still takes it, so that the focus can come back to it.
    property bool menuOpen: false
    onActiveChanged: {
        if (!active && refusesFocus && !menuOpen)
            flags = flags | Qt.WindowDoesNotAcceptFocus
    }

    WidgetEntryModel {
        id: entry
        Component.onCompleted: {
            if (window.kind === "controls") return
            followStoredCalculation()
            reload()
        }
    }

    Rectangle {
        id: container
        objectName: "container"
        anchors.fill: parent
        visible: window.showWidgetBackground || window.kind === "controls"
        radius: 22
        color: window.kind === "controls" ? Qt.rgba(0.11, 0.11, 0.12, 0.96) : window.containerColor
    }

    // In the tinted modes the live content only takes the touches; what shows is its tinted copy, taken
    // again whenever the content may look different.
    readonly property bool drawsTintedCopy: tinted && kind !== "controls"
    // Whether the window shows its content yet: a tinted copy is taken a frame after the content is drawn.
    readonly property bool drawn: !drawsTintedCopy || tintedCopy.hasImage

    // Under the content, so that a press on a key stays the key's (and a drag from a key moves nothing):
    // what reaches here is a press on the container, which moves the window or asks for the menu. An item,
    // not a pointer handler: handlers below a key would see the key's presses too.
    MouseArea {
        id: moveArea
        objectName: "moveArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton

        property point pressPoint
        property bool moving: false
        // The window manager moves the window where it can; elsewhere the window follows the pointer itself.
        property bool movesItself: false

        onPressed: (mouse) => {
            pressPoint = Qt.point(mouse.x, mouse.y)
            moving = false
        }
        onPositionChanged: (mouse) => {
            if (!(mouse.buttons & Qt.LeftButton))
                return
            const dx = mouse.x - pressPoint.x
            const dy = mouse.y - pressPoint.y
            if (!moving) {
                if (Math.abs(dx) < Qt.styleHints.startDragDistance && Math.abs(dy) < Qt.styleHints.startDragDistance)
                    return
                moving = true
                movesItself = !window.startSystemMove()
            }
            if (movesItself) {
                window.x += Math.round(dx)
                window.y += Math.round(dy)
            }
        }
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton)
                window.openMenu(Qt.point(mouse.x, mouse.y))
        }
    }

    function openMenu(scenePosition) {
        // The menu belongs to the widget: the desktop gives the focus back to the widget when it closes.
        const menu = menuComponent.createObject(null, { renderingMode: window.renderingMode, transientParent: window })
        menu.removeChosen.connect(function() { if (window.host) window.host.removePlacement(window.placementIndex) })
        menu.renderingChosen.connect(function(mode) {
            if (window.host)
                window.host.chooseRenderingMode(mode)
            else
                window.renderingMode = mode
        })
        // The keyboard comes back to the widget when the menu closes, if the widget had it. The menu goes
        // only after that: destroying it first would drop this handler before it runs.
        const hadFocus = window.active
        window.menuOpen = hadFocus
        menu.visibleChanged.connect(function() {
            if (menu.visible)
                return
            window.menuOpen = false
            if (hadFocus)
                window.takeFocus()
            menu.destroy()
        })
        menu.openAt(window.x + scenePosition.x, window.y + scenePosition.y)
        return menu
    }

    Component {
        id: menuComponent
        WidgetMenu {}
    }

    // The whole window's face, since the layouts may draw past the host's margins. It holds the keyboard's
    // focus: typed keys go to the calculation, and the Menu key or Shift+F10 opens the widget's menu.
    Item {
        id: face
        anchors.fill: parent
        opacity: window.drawsTintedCopy ? 0 : 1
        focus: true
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && event.modifiers === Qt.ShiftModifier)) {
                window.openMenu(Qt.point(16, 16))
                event.accepted = true
            } else if (window.kind !== "controls" && entry.typeKey(event.key, event.text, event.modifiers)) {
                event.accepted = true
            }
        }

        Loader {
            id: content
            anchors.fill: parent
            anchors.margins: window.kind === "controls" ? 0 : 16
            sourceComponent: window.kind === "controls" ? controls : calculator
            onLoaded: window.tintAgain()
            onWidthChanged: window.tintAgain()
            onHeightChanged: window.tintAgain()
        }
    }

    TintedCopy {
        id: tintedCopy
        objectName: "tintedCopy"
        anchors.fill: parent
        visible: window.drawsTintedCopy
        surface: window.surfaceColor
        tint: window.renderingMode === RenderingMode.Vibrant ? "white" : Qt.rgba(0.78, 0.86, 1.0, 1)
    }

    function tintAgain() {
        if (drawsTintedCopy)
            tintTimer.restart()
    }
    onDrawsTintedCopyChanged: tintAgain()

    Timer {
        id: tintTimer
        interval: 16
        onTriggered: {
            if (!window.drawsTintedCopy || !content.item || content.width <= 0 || content.height <= 0)
                return
            face.grabToImage(function(result) { tintedCopy.image = result.image })
        }
    }

    Connections {
        target: entry
        function onChanged() { window.tintAgain() }
    }

    // A pressed key looks pressed in the copy too; a press gives the widget the keyboard focus. Over all the
    // rest, since a handler sees only the presses that no item above it took; its grab is passive, so the key
    // or the frame under the press still gets it.
    Item {
        anchors.fill: parent
        z: 1000
        PointHandler {
            onActiveChanged: {
                window.tintAgain()
                if (active)
                    window.takeFocus()
            }
        }
    }

    // The components of this file read its ids, which the linter cannot see: they would have to be bound to
    // the file, and this Qt's Loader refuses to make bound components.
    // qmllint disable unqualified
    Component {
        id: calculator
        CalculatorWidgetView {
            family: window.kind
            showWidgetBackground: window.showWidgetBackground
            renderingMode: window.renderingMode
            equation: entry.equation
            result: entry.result
            decimalSeparator: entry.decimalSeparator
            surfaceColor: window.surfaceColor
        }
    }

    Component {
        id: controls
        ControlsPanelView { shown: window.visible }
    }
    // qmllint enable unqualified

    // What a key, "=" or setting of this window could not save.
    NoticeBanner {}
}
