// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Window
import QtTest
import Zentaro.Keypad

// A picture of every system symbol the app draws, large, with its name: the desktop's icon theme where one
// of its icons looks like the symbol, our own drawing elsewhere (and everywhere without a theme).
TestCase {
    id: test
    name: "SymbolScreens"
    when: windowShown

    readonly property var symbols: ["gearshape", "clock", "questionmark.circle", "xmark", "doc.on.doc",
                                    "doc.on.clipboard", "doc.badge.plus", "xmark.circle.fill"]

    Component {
        id: sheetComponent
        Window {
            width: 4 * 150
            height: 2 * 130
            color: "black"
            visible: true
            Grid {
                columns: 4
                Repeater {
                    model: test.symbols
                    Column {
                        required property string modelData
                        width: 150
                        height: 130
                        spacing: 8
                        topPadding: 16
                        SymbolIcon {
                            id: icon
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 64
                            height: 64
                            name: parent.modelData
                            color: Qt.rgba(1.0, 0.58039, 0.0, 1.0)
                        }
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: parent.modelData + "\n" + (icon.drawnThemeIcon || "our drawing")
                            color: "white"
                            font.pixelSize: 11
                        }
                    }
                }
            }
        }
    }

    function test_symbols() {
        const window = createTemporaryObject(sheetComponent, test)
        verify(window)
        waitForRendering(window.contentItem)
        const path = testSupport.screenshotDirectory + "/symbols.png"
        verify(testSupport.saveScreenshot(window, path), path)
    }
}
