// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Zentaro.Keypad
import Zentaro.Widgets

TestCase {
    id: test
    name: "TodayPanel"
    when: windowShown

    Component { id: panelComponent; TodayPanelWindow {} }

    // The panel, expanded unless asked otherwise: the compact one shows only the calculator's head.
    function open(appearance, compact) {
        TodayAppearance.forced = appearance || "light"
        const window = createTemporaryObject(panelComponent, test, { visible: true })
        verify(window, "the panel was created")
        window.controller.expanded = !compact
        waitForRendering(window.contentItem, 1000)
        return window
    }

    function child(window, name) {
        const found = findChild(window.contentItem, name)
        verify(found, name)
        return found
    }

    function key(window, identifier) { return child(window, "key " + identifier) }

    function rect(item) {
        const corner = item.mapToItem(null, 0, 0)
        return Qt.rect(corner.x, corner.y, item.width, item.height)
    }

    function init() {
        testSupport.setString("equation", "0")
        testSupport.setString("result", "0")
        testSupport.clearLinks()
    }

    function test_topLine_data() {
        return [
            { tag: "an error", result: "Error", line: "Error" },
            { tag: "a number", result: "15", line: "" },
            { tag: "the start", result: "0", line: "" },
            { tag: "error in other letters", result: "error", line: "" },
        ]
    }

    function test_topLine(data) {
        testSupport.setString("result", data.result)
        const window = open()
        compare(window.view.topLineText.text, data.line)
        compare(window.view.topLineText.font.pixelSize, 30)
        compare(window.view.topLineText.font.weight, Font.Medium)
        compare(window.view.topLineText.horizontalAlignment, Text.AlignRight)
    }

    function test_expressionAsStored_data() {
        return [
            { tag: "unformatted digits", equation: "1234.56789÷3", shown: "1234.56789 ÷ 3" },
            { tag: "two operators", equation: "5×-3", shown: "5 ×  - 3" },  // an empty text between the operators
            { tag: "percent stays text", equation: "50%+1,000", shown: "50% + 1,000" },
        ]
    }

    function test_expressionAsStored(data) {
        testSupport.setString("equation", data.equation)
        const window = open()
        const display = window.view.display
        compare(display.plainText, data.shown)
        compare(display.fontSize, 20)
        compare(display.fontWeight, Font.Medium)
        compare(display.opacity, 1.0)
        verify(Qt.colorEqual(display.operatorColor, TodayAppearance.operatorColor), "operators in the panel's accent")
        compare(display.operatorColor.a, 1.0)
        verify(Qt.colorEqual(display.textColor, "black"), "text in the label colour")
    }

    function test_storeChangedElsewhereRedraws() {
        const window = open()
        testSupport.setString("equation", "12+3")
        tryCompare(window.view.display, "plainText", "12 + 3", 5000, "the store watcher saw the change")
    }

    function test_keysChangeTheSharedCalculation() {
        const window = open()
        compare(window.view.keypad.clearButton, "AC")
        verify(window.view.keypad.isWidget)
        // The panel draws no result, so nothing is evaluated until "=", but each key leaves the expression
        // as every surface does: "7", never "07".
        for (const identifier of ["7", "+", "8"])
            mouseClick(key(window, identifier))
        tryVerify(() => testSupport.string("equation") === "7+8", 5000, testSupport.string("equation"))
        tryCompare(window.view.display, "plainText", "7 + 8")
        compare(testSupport.string("result"), "0")
        // The minus key shows an en dash and sends a hyphen-minus.
        compare(key(window, "-").text, "\u2013")
        mouseClick(key(window, "-"))
        tryVerify(() => testSupport.string("equation") === "7+8-", 5000, testSupport.string("equation"))
        mouseClick(key(window, "\u232B"))
        mouseClick(key(window, "="))
        tryVerify(() => testSupport.string("equation") === "15", 5000, testSupport.string("equation"))
        compare(testSupport.string("result"), "15")
        tryCompare(window.view.display, "plainText", "15")
        compare(window.view.topLineText.text, "")
    }

    // On a desktop the panel takes typed keys too, also after a key was tapped.
    function test_typedKeysPressTheKeypadKeys() {
        testSupport.setString("equation", "1")
        const window = open()
        window.requestActivate()
        tryVerify(() => window.active, 2000, "the panel is the active window")
        keyClick(Qt.Key_2)
        keyClick(Qt.Key_Asterisk, Qt.NoModifier)
        tryVerify(() => testSupport.string("equation") === "12×", 5000, testSupport.string("equation"))
        mouseClick(key(window, "3"))
        keyClick(Qt.Key_4)
        tryVerify(() => testSupport.string("equation") === "12×34", 5000, testSupport.string("equation"))
        tryCompare(window.view.display, "plainText", "12 × 34")
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_Return)
        tryVerify(() => testSupport.string("result") === "36", 5000, testSupport.string("result"))
        // Shortcuts type nothing: the key pressed after it is the next one written.
        keyClick(Qt.Key_5, Qt.ControlModifier)
        keyClick(Qt.Key_Plus)
        tryVerify(() => testSupport.string("equation") === "36+", 5000, testSupport.string("equation"))
    }

    function test_divisionByZeroShowsError() {
        const window = open()
        for (const identifier of ["8", "\u00F7", "0", "="])
            mouseClick(key(window, identifier))
        tryVerify(() => testSupport.string("result") === "Error", 5000, testSupport.string("result"))
        tryCompare(window.view.topLineText, "text", "Error")
        // "AC" clears the whole calculation, the stored "Error" with it.
        mouseClick(key(window, "AC"))
        tryCompare(window.view.topLineText, "text", "")
        tryCompare(window.view.display, "plainText", "0")
    }

    function test_colours_data() {
        return [
            // accentLight on the dark backdrop; on the light one a deeper orange that keeps 3:1.
            { tag: "light", label: "black", material: [0.80, 0.80, 0.83], operators: Qt.rgba(0.72, 0.30, 0.0, 1.0) },
            { tag: "dark", label: "white", material: [0.13, 0.13, 0.14], operators: Accent.accentLight },
        ]
    }

    function test_colours(data) {
        const window = open(data.tag)
        compare(TodayAppearance.name, data.tag)
        verify(Qt.colorEqual(window.view.labelColor, data.label), "label colour")
        verify(Qt.colorEqual(window.view.topLineText.color, data.label), "top line")
        verify(Qt.colorEqual(key(window, "7").fontColor, data.label), "key labels")
        verify(Qt.colorEqual(window.view.display.textColor, data.label), "expression text")
        verify(Qt.colorEqual(child(window, "settingsLink").color, data.label), "symbols")
        verify(Qt.colorEqual(window.view.display.operatorColor, data.operators), "operators " + window.view.display.operatorColor)

        // "=" is always the orange gradient, between accentLight and accentDark.
        const equals = key(window, "=")
        verify(equals.showsGradient)
        const box = rect(equals)
        for (const point of [[box.x + 8, box.y + box.height / 2], [box.x + box.width - 8, box.y + box.height / 2]]) {
            const pixel = testSupport.pixel(window, point[0], point[1])
            verify(pixel.r > 0.95 && pixel.g > 0.37 && pixel.g < 0.6 && pixel.b < 0.05,
                   "orange at " + point + ": " + pixel)
        }
        // A digit key keeps its white translucent fill (0.15) over the panel's backdrop.
        const seven = rect(key(window, "7"))
        const fill = testSupport.pixel(window, seven.x + 8, seven.y + seven.height / 2)
        const expected = data.material.map(channel => channel + (1 - channel) * 0.15)
        fuzzyCompare(fill.r, expected[0], 0.02)
        fuzzyCompare(fill.g, expected[1], 0.02)
        fuzzyCompare(fill.b, expected[2], 0.02)
    }

    function test_sizes_data() {
        return [
            { tag: "compact", expanded: false, height: 110, label: "Show More" },
            { tag: "expanded", expanded: true, height: 345, label: "Show Less" },
        ]
    }

    function test_sizes(data) {
        const window = open("light", true)
        compare(window.modeSwitch.text, "Show More")
        if (data.expanded)
            mouseClick(window.modeSwitch)
        compare(window.controller.expanded, data.expanded)
        compare(window.modeSwitch.text, data.label)
        waitForRendering(window.contentItem)
        compare(window.content.width, 360)
        compare(window.content.height, data.height)
        compare(window.height, window.headerHeight + data.height)
        compare(window.width, 360)
        // The calculator hangs from the content's top, inset 10 on both sides and 330 tall.
        const content = rect(window.content)
        const view = rect(window.view)
        compare(view.x - content.x, 10)
        compare(content.x + content.width - (view.x + view.width), 10)
        compare(view.y, content.y)
        compare(view.height, 330)
        verify(window.content.clip, "the compact area cuts the calculator off")
        // Expanded, its last row ends inside the calculator's 330 points; compact shows the header rows whole
        // and no part of a key.
        compare(key(window, "=").visible, data.expanded)
        if (data.expanded) {
            const equals = rect(key(window, "="))
            verify(equals.y + equals.height <= view.y + 330 + 0.5, "keypad inside the calculator")
        }
        for (const name of ["settingsLink", "topLine", "historyLink", "display"]) {
            const part = rect(child(window, name))
            verify(part.y >= content.y && part.y + part.height <= content.y + content.height + 0.5, name + " whole")
        }
        if (!data.expanded) {
            mouseClick(window.modeSwitch)
            compare(window.controller.expanded, true)
            mouseClick(window.modeSwitch)
            compare(window.controller.expanded, false)
        }
    }

    function test_hidingReloadsEveryWidget() {
        const window = open()
        const generation = testSupport.reloadGeneration()
        // The window reports its new state from the event loop.
        window.hide()
        // Asked for once the keys typed before are written.
        tryVerify(() => testSupport.reloadGeneration() === generation + 1, 5000)
        window.hide()
        verify(testSupport.waitForPresses())
        compare(testSupport.reloadGeneration(), generation + 1, "hidden twice is one disappearance")
        window.show()
        tryCompare(window.controller, "presented", true)
        window.showMinimized()
        tryVerify(() => testSupport.reloadGeneration() === generation + 2, 5000)
    }

    Component { id: otherWindow; Window { width: 100; height: 100 } }

    function test_leavingThePanelReloadsEveryWidget() {
        const window = open()
        window.requestActivate()
        tryCompare(window, "active", true)
        const generation = testSupport.reloadGeneration()
        // Another program's window takes the focus; the panel stays on screen.
        const other = createTemporaryObject(otherWindow, null, { visible: true })
        other.requestActivate()
        tryCompare(window, "active", false)
        // Asked for once the keys typed before are written.
        tryVerify(() => testSupport.reloadGeneration() === generation + 1, 5000)
        verify(window.visible)
        // Back in the panel, and hidden from there: one more.
        window.requestActivate()
        tryCompare(window.controller, "presented", true)
        window.hide()
        tryVerify(() => testSupport.reloadGeneration() === generation + 2, 5000)
    }

    function test_links_data() {
        return [
            { tag: "settings", item: "settingsLink", link: "vobrel://settings" },
            { tag: "history", item: "historyLink", link: "vobrel://history" },
            { tag: "top line", item: "topLine", link: "vobrel://" },
            { tag: "expression", item: "display", link: "vobrel://" },
        ]
    }

    function test_links(data) {
        const window = open()
        mouseClick(child(window, data.item))
        compare(testSupport.openedLinks, [data.link])
    }
}
