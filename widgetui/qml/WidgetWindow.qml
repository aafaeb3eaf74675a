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

    // In the tinted modes the live content only takes the touches; what shows is its tinted copy, taken
    // again whenever the content may look different.
    readonly property bool drawsTintedCopy: tinted && kind !== "controls"
    // Whether the window shows its content yet: a tinted copy is taken a frame after the content is drawn.
    readonly property bool drawn: !drawsTintedCopy || tintedCopy.hasImage

    // The whole window's face, since the layouts may draw past the host's margins.
    Item {
        id: face
        anchors.fill: parent
        opacity: window.drawsTintedCopy ? 0 : 1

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
        tint: window.renderingMode === "vibrant" ? "white" : Qt.rgba(0.78, 0.86, 1.0, 1)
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
        function onEntryChanged() { window.tintAgain() }
    }

    // A pressed key looks pressed in the copy too.
    PointHandler {
        onActiveChanged: window.tintAgain()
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
