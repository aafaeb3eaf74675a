import QtQuick
import Zentaro.Keypad
import Zentaro.Widgets

// One placed widget in a frameless window of its own: the host's container (rounded, black or, in the
// tinted modes, the host's tinted material) when the background is shown, the content inside the host's
// margins. Without the background the content stands on the host's dark surface, as on a stand-by screen.
// Drag with the right button to move it.
Window {
    id: window

    // "small", "large" or "controls".
    property string kind: "small"
    property bool showWidgetBackground: true
    property string renderingMode: "fullColor"

    readonly property bool tinted: renderingMode !== "fullColor"
    readonly property color containerColor: tinted ? "#1d2a3a" : "black"
    readonly property color surfaceColor: showWidgetBackground ? containerColor : "black"
    readonly property alias entry: entry
    readonly property Item widget: content.item

    flags: Qt.Window | Qt.FramelessWindowHint
    color: showWidgetBackground ? "transparent" : surfaceColor
    width: kind === "small" ? 170 : kind === "large" ? 364 : content.implicitWidth
    height: kind === "small" ? 170 : kind === "large" ? 382 : content.implicitHeight
    title: kind === "controls" ? qsTr("Zentaro Controls") : qsTr("Zentaro")

    WidgetEntryModel {
        id: entry
        Component.onCompleted: if (window.kind !== "controls") reload()
    }

    Rectangle {
        id: container
        objectName: "container"
        anchors.fill: parent
        visible: window.showWidgetBackground || window.kind === "controls"
        radius: 22
        color: window.kind === "controls" ? Qt.rgba(0.11, 0.11, 0.12, 0.96) : window.containerColor
    }

    Loader {
        id: content
        anchors.fill: parent
        anchors.margins: window.kind === "controls" ? 0 : 16
        sourceComponent: window.kind === "controls" ? controls : calculator
    }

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

    DragHandler {
        acceptedButtons: Qt.RightButton
        target: null
        onActiveChanged: if (active) window.startSystemMove()
    }
}
