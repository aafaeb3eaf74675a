// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.Widgets

// One of our calculator widgets as the widget host draws it (its container, margins and real view), at
// `size` logical pixels across. `preview` shows the entry the host previews while placing; otherwise the
// current calculation. A picture: it takes no input.
Item {
    id: picture

    // "small" or "large".
    property string family: "small"
    property bool preview: false
    property bool showWidgetBackground: true
    property real size: family === "small" ? 170 : 364

    readonly property real naturalWidth: family === "small" ? 170 : 364
    readonly property real naturalHeight: family === "small" ? 170 : 382
    readonly property Item view: widgetView

    implicitWidth: size
    implicitHeight: size * naturalHeight / naturalWidth
    enabled: false

    WidgetEntryModel {
        id: entry
        Component.onCompleted: picture.preview ? showPlaceholder() : reload()
    }

    Item {
        width: picture.naturalWidth
        height: picture.naturalHeight
        scale: picture.width / picture.naturalWidth
        transformOrigin: Item.TopLeft

        Rectangle {
            anchors.fill: parent
            visible: picture.showWidgetBackground
            radius: 22
            color: "black"
        }

        CalculatorWidgetView {
            id: widgetView
            objectName: "pictureWidget"
            anchors.fill: parent
            anchors.margins: 16
            family: picture.family
            showWidgetBackground: picture.showWidgetBackground
            equation: entry.equation
            result: entry.result
            decimalSeparator: entry.decimalSeparator
        }
    }
}
