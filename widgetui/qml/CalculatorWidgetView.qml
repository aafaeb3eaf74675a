// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.Keypad
import Zentaro.Widgets

// One calculator widget drawing one timeline entry: the small or the large layout over a catcher that
// turns a tap beside the keys into the empty key's intent.
Item {
    id: view

    property string family: "small"
    property bool showWidgetBackground: true
    property int renderingMode: RenderingMode.FullColor
    property string equation: "0"
    property string result: "0"
    property string decimalSeparator: "."
    // What lies behind the content, the large layout's background.
    property color surfaceColor: "black"

    readonly property alias layout: layout
    readonly property Item content: loader.item as Item

    WidgetLayout {
        id: layout
        showWidgetBackground: view.showWidgetBackground
        renderingMode: view.renderingMode
    }

    PlainButton {
        id: catcher
        objectName: "backgroundCatcher"
        anchors.fill: parent
        background: Rectangle { color: "transparent" }
        // Not a control of its own: the taps beside the keys.
        activeFocusOnTab: false
        Accessible.ignored: true
        onClicked: KeyPress.press("", true)
    }

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: view.family === "small" ? small : large
    }

    // The components of this file read its ids, which the linter cannot see: they would have to be bound to
    // the file, and this Qt's Loader refuses to make bound components.
    // qmllint disable unqualified
    Component {
        id: small
        SmallCalculatorView {
            spacing: layout.spacing
            buttonFontSize: layout.buttonFontSize
            buttonCornerRadius: layout.buttonCornerRadius
            equalButtonColor: layout.smallEqualButtonColor
            padding: layout.padding
            topPadding: layout.topPadding
            equation: view.equation
            decimalSeparator: view.decimalSeparator
        }
    }

    Component {
        id: large
        LargeCalculatorView {
            equalButtonColor: layout.largeEqualButtonColor
            result: view.result
            equation: view.equation
            background: view.surfaceColor
            decimalSeparator: view.decimalSeparator
        }
    }
    // qmllint enable unqualified
}
