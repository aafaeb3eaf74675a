// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Zentaro.App

// The page switcher over the scrolling page area. Fewer than two options: no switcher; two share a fixed
// row; three or more scroll, and the row keeps the selected option in its centre (gliding when the selector
// asks for animation). Under the page, except on the Control Center page, the restart warning.
ColumnLayout {
    id: picker

    required property InstructionSelector selector
    // {text, image} per option, in index order.
    required property var options
    // The page to show, made when it is shown (none for an index without a page).
    property Component content
    // The index of the page that shows no warning.
    property int controlCenterIndex: 2

    readonly property alias switcherRow: switcherRow
    readonly property alias pageArea: pageArea
    readonly property Item page: pageLoader.item as Item
    // The page with the warning under it, as far as it reaches below the visible area.
    readonly property alias pageContent: pageColumn
    readonly property string pageTitle: options[selector.selectedIndex]?.text ?? ""
    // An index with no page shows nothing, not even the warning.
    readonly property bool showsWarning: content !== null && selector.selectedIndex !== controlCenterIndex

    spacing: 0

    function select(index) {
        picker.selector.selectedIndex = index
        picker.selector.withAnimation = true
    }

    // The row that scrolls: where the selected option sits in the middle, as far as the row allows.
    function centreSelected(animated) {
        const option = optionRepeater.itemAt(picker.selector.selectedIndex)
        if (!option || switcherRow.contentWidth <= switcherRow.width) {
            switcherRow.contentX = 0
            return
        }
        const target = Math.max(0, Math.min(option.x + switcherStack.x + option.width / 2 - switcherRow.width / 2,
                                            switcherRow.contentWidth - switcherRow.width))
        glide.stop()
        if (animated) {
            glide.to = target
            glide.start()
        } else {
            switcherRow.contentX = target
        }
    }

    Connections {
        target: picker.selector
        function onSelectedIndexChanged() { picker.centreSelected(picker.selector.withAnimation) }
    }

    Flickable {
        id: switcherRow
        objectName: "switcherRow"
        visible: picker.options.length >= 2
        Layout.fillWidth: true
        implicitHeight: switcherStack.implicitHeight + 15
        contentWidth: picker.options.length >= 3 ? switcherStack.width + 40 : width
        contentHeight: height
        interactive: picker.options.length >= 3
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onWidthChanged: picker.centreSelected(false)
        Component.onCompleted: picker.centreSelected(false)

        NumberAnimation { id: glide; target: switcherRow; property: "contentX"; duration: 350; easing.type: Easing.InOutQuad }

        RowLayout {
            id: switcherStack
            x: 20
            y: 5
            // Two options share the row's width; more take what their labels need.
            width: picker.options.length >= 3 ? implicitWidth : switcherRow.width - 40
            spacing: 20

            // The components of this file read its ids, which the linter cannot see: they would have to be bound to
            // the file, and this Qt's Loader refuses to make bound components.
            // qmllint disable unqualified
            Repeater {
                id: optionRepeater
                model: picker.options

                PickerButtonStyle {
                    required property int index
                    required property var modelData
                    objectName: "option " + modelData.name
                    text: modelData.text
                    imageName: modelData.image
                    isSelected: index === picker.selector.selectedIndex
                    Layout.fillWidth: picker.options.length < 3
                    Layout.preferredWidth: picker.options.length < 3 ? 1 : implicitWidth
                    onClicked: picker.select(index)
                    onWidthChanged: if (index === picker.selector.selectedIndex) picker.centreSelected(false)
                }
            }
            // qmllint enable unqualified
        }
    }

    Flickable {
        id: pageArea
        objectName: "pageArea"
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentWidth: width
        contentHeight: Math.max(pageColumn.implicitHeight, height)
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        clip: true

        ColumnLayout {
            id: pageColumn
            x: 20
            width: pageArea.width - 40
            height: Math.max(implicitHeight, pageArea.height)
            spacing: 20

            Loader {
                id: pageLoader
                objectName: "pageLoader"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignHCenter
                sourceComponent: picker.content
                // A new page fades in, as the default animation of the page area.
                onLoaded: { item.opacity = 0; fadeIn.target = item; fadeIn.restart() }
                NumberAnimation { id: fadeIn; property: "opacity"; from: 0; to: 1; duration: 250 }
            }

            Item {
                Layout.fillHeight: true
                visible: picker.showsWarning
            }

            Text {
                objectName: "restartWarning"
                visible: picker.showsWarning
                Layout.fillWidth: true
                Layout.bottomMargin: 20
                text: "*** If the Zentaro doesn't show in the widget list or displays empty content, please try to restart your device. ***"
                color: Qt.rgba(1, 0, 0, 0.9)
                font.pixelSize: 15
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                lineHeightMode: Text.FixedHeight
                lineHeight: 15 * 1.2 + 5
            }
        }
    }
}
