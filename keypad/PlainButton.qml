// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A pressable area with a background and a content item, as the keys and the panel's controls need: it
// looks pressed (`down`) while held over it, and `clicked` comes on a release over it, on Space or Enter
// while it has the keyboard focus, and on its accessible press action. Other keys go on to the items around
// it, so typing digits keeps working while a key has the focus. The widget host and the Today panel draw
// nothing else that needs the controls library, so they do without loading it.
Item {
    id: button

    property string text
    // Filled to the button's size.
    property Item background
    property Item contentItem
    // Free for the looks to use (a key's inset, say); the button itself does not space anything.
    property real spacing: 0
    // The corner radius the focus ring follows.
    property real focusRingRadius: 0
    // How far inside the button's frame the focus ring stands (a key drawn inset inside its frame).
    property real focusRingInset: 0
    readonly property bool pressed: area.pressed || keyHeld
    readonly property bool down: (area.pressed && area.containsMouse) || keyHeld
    property bool keyHeld: false
    signal clicked()
    // An arrow key while the button has the focus: where the keypad or list around it should move the focus.
    signal moveRequested(int columns, int rows)

    implicitWidth: Math.max(background ? background.implicitWidth : 0, contentItem ? contentItem.implicitWidth : 0)
    implicitHeight: Math.max(background ? background.implicitHeight : 0, contentItem ? contentItem.implicitHeight : 0)
    activeFocusOnTab: enabled
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: if (button.enabled) button.clicked()

    Keys.onPressed: (event) => {
        if (event.modifiers !== Qt.NoModifier && event.modifiers !== Qt.KeypadModifier)
            return
        switch (event.key) {
        case Qt.Key_Space:
        case Qt.Key_Return:
        case Qt.Key_Enter:
        case Qt.Key_Select:
            if (!event.isAutoRepeat)
                button.keyHeld = true
            event.accepted = true
            break
        case Qt.Key_Left: button.moveRequested(-1, 0); event.accepted = true; break
        case Qt.Key_Right: button.moveRequested(1, 0); event.accepted = true; break
        case Qt.Key_Up: button.moveRequested(0, -1); event.accepted = true; break
        case Qt.Key_Down: button.moveRequested(0, 1); event.accepted = true; break
        }
    }
    Keys.onReleased: (event) => {
        if (!button.keyHeld || event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                || event.key === Qt.Key_Select) {
            button.keyHeld = false
            event.accepted = true
            button.clicked()
        }
    }
    onActiveFocusChanged: if (!activeFocus) keyHeld = false

    function fill(item) {
        if (!item)
            return
        item.parent = button
        item.anchors.fill = button
    }
    onBackgroundChanged: fill(background)
    onContentItemChanged: {
        fill(contentItem)
        if (contentItem)
            contentItem.z = 1
    }
    Component.onCompleted: {
        fill(background)
        fill(contentItem)
    }

    MouseArea {
        id: area
        anchors.fill: parent
        z: 2
        onClicked: button.clicked()
    }

    FocusRing {
        anchors.margins: button.focusRingInset - gap - 2
        cornerRadius: button.focusRingRadius
    }
}
