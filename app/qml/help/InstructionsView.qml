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

    // The switcher: two options share the row; three or more scroll, keeping the selected one in view.
    ListView {
        id: switcher
        visible: instructions.pages.length >= 2
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.topMargin: 5
        Layout.bottomMargin: 10
        implicitHeight: 40
        orientation: ListView.Horizontal
        spacing: 20
        clip: true
        interactive: instructions.pages.length >= 3
        boundsBehavior: Flickable.StopAtBounds
        model: instructions.pages
        currentIndex: instructions.app.selector.selectedIndex
        highlightFollowsCurrentItem: false
        onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)

        delegate: Button {
            id: option
            required property int index
            required property string modelData
            width: instructions.pages.length === 2 ? (switcher.width - switcher.spacing) / 2 : implicitWidth
            height: switcher.height
            padding: 12
            text: modelData
            onClicked: {
                instructions.app.selector.withAnimation = true
                instructions.app.selector.selectedIndex = index
            }
            contentItem: Text {
                text: option.text
                color: "white"
                font.pixelSize: 17
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 17 * 0.8
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            background: Rectangle {
                radius: 11
                color: option.index === instructions.app.selector.selectedIndex
                    ? Qt.rgba(Accent.accentLight.r, Accent.accentLight.g, Accent.accentLight.b, 0.9)
                    : Qt.rgba(1, 1, 1, 0.05)
                opacity: option.down ? 0.7 : 1.0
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
