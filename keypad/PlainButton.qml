import QtQuick

// A pressable area with a background and a content item, as the keys and the panel's controls need: it
// looks pressed (`down`) while held over it, and `clicked` comes on a release over it. The widget host and
// the Today panel draw nothing else that needs the controls library, so they do without loading it.
Item {
    id: button

    property string text
    // Filled to the button's size.
    property Item background
    property Item contentItem
    // Free for the looks to use (a key's inset, say); the button itself does not space anything.
    property real spacing: 0
    readonly property bool pressed: area.pressed
    readonly property bool down: area.pressed && area.containsMouse
    signal clicked()

    implicitWidth: Math.max(background ? background.implicitWidth : 0, contentItem ? contentItem.implicitWidth : 0)
    implicitHeight: Math.max(background ? background.implicitHeight : 0, contentItem ? contentItem.implicitHeight : 0)
    activeFocusOnTab: false
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.clicked()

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
}
