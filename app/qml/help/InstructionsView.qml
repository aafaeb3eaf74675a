import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Zentaro.App
import Zentaro.Keypad

// The widget instructions' sheet body: the page switcher and the page the selector names.
ColumnLayout {
    id: instructions

    required property VobrelApp app
    signal closeRequested()

    // Page titles in order: the Control Center page exists from version 18 on; StandBy only on phones.
    readonly property var pages: {
        const list = ["Home Screen"]
        if (!app.isTablet)
            list.push("StandBy")
        if (app.systemMajorVersion >= 18)
            list.push("Control Center")
        return list
    }

    spacing: 0

    LargeTopView {
        text: "Install Widgets"
        onDismiss: instructions.closeRequested()
    }

    RowLayout {
        visible: instructions.pages.length >= 2
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.topMargin: 5
        Layout.bottomMargin: 10
        spacing: 20

        Repeater {
            model: instructions.pages
            Button {
                required property int index
                required property string modelData
                Layout.fillWidth: true
                text: modelData
                onClicked: {
                    instructions.app.selector.withAnimation = true
                    instructions.app.selector.selectedIndex = index
                }
                contentItem: Text {
                    text: parent.text
                    color: "white"
                    font.pixelSize: 17
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                }
                background: Rectangle {
                    radius: 11
                    color: index === instructions.app.selector.selectedIndex
                        ? Qt.rgba(Accent.accentLight.r, Accent.accentLight.g, Accent.accentLight.b, 0.9)
                        : Qt.rgba(1, 1, 1, 0.05)
                    opacity: parent.down ? 0.7 : 1.0
                }
            }
        }
    }

    Text {
        objectName: "pageTitle"
        Layout.fillWidth: true
        Layout.margins: 20
        text: instructions.pages[instructions.app.selector.selectedIndex] ?? ""
        color: "white"
        font.pixelSize: 17
        wrapMode: Text.WordWrap
    }

    Item { Layout.fillHeight: true }
}
