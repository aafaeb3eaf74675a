// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Zentaro.Keypad
import Zentaro.Widgets

TestCase {
    id: test
    name: "WidgetViews"
    when: windowShown

    WidgetHarness { id: harness; test: test }

    function init() {
        testSupport.setEquation("0")
        testSupport.clearLinks()
    }

    function test_smallLayout_data() {
        return [
            { tag: "background, full colour", background: true, mode: RenderingMode.FullColor, spacing: 3.5, font: 12, padding: -5, top: -7, gradient: true },
            { tag: "background, accented", background: true, mode: RenderingMode.Accented, spacing: 3.5, font: 12, padding: -5, top: -7, gradient: false },
            { tag: "no background, full colour", background: false, mode: RenderingMode.FullColor, spacing: 4.5, font: 10, padding: 10, top: 10, gradient: true },
            { tag: "no background, accented", background: false, mode: RenderingMode.Accented, spacing: 6, font: 13, padding: 0, top: -2, gradient: false },
            { tag: "no background, vibrant", background: false, mode: RenderingMode.Vibrant, spacing: 6, font: 13, padding: 0, top: -2, gradient: false },
        ]
    }

    function test_smallLayout(data) {
        const window = harness.open({ kind: "small", showWidgetBackground: data.background, renderingMode: data.mode })
        const small = window.widget.content
        compare(small.spacing, data.spacing)
        compare(small.buttonFontSize, data.font)
        compare(small.buttonCornerRadius, 5)
        compare(small.padding, data.padding)
        compare(small.topPadding, data.top)
        compare(small.keypad.buttonHeight, 70)
        compare(small.keypad.clearButton, "C")
        verify(small.keypad.isWidget)

        // The host's margin of 16, moved by the paddings.
        const display = harness.rect(small.display)
        fuzzyCompare(display.x, 16 + data.padding, 0.01)
        fuzzyCompare(display.y, 16 + data.top, 1)  // the layout snaps its rows to whole pixels
        fuzzyCompare(display.x + display.width, 170 - 16 - data.padding, 0.01)
        compare(small.display.fontSize, 20)

        // Gaps: between keys of a row, between rows, and between the display and the first row.
        const seven = harness.rect(harness.key(window, "7"))
        const eight = harness.rect(harness.key(window, "8"))
        const four = harness.rect(harness.key(window, "4"))
        const clear = harness.rect(harness.key(window, "C"))
        fuzzyCompare(eight.x - (seven.x + seven.width), data.spacing, 1)
        fuzzyCompare(four.y - (seven.y + seven.height), data.spacing, 1)
        fuzzyCompare(clear.y - (display.y + display.height), data.spacing, 1)
        const equals = harness.key(window, "=")
        fuzzyCompare(equals.y + equals.height + harness.rect(equals.parent).y, 170 - 16 - data.padding, 0.5)
        compare(harness.key(window, "7").fontSize, data.font)
        compare(equals.showsGradient, data.gradient)
        compare(harness.key(window, "+").showsGradient, false)
    }

    function test_largeLayout_data() {
        return [
            { tag: "full colour", background: true, mode: RenderingMode.FullColor, gradient: true },
            { tag: "accented", background: true, mode: RenderingMode.Accented, gradient: false },
            { tag: "no background, vibrant", background: false, mode: RenderingMode.Vibrant, gradient: false },
        ]
    }

    function test_largeLayout(data) {
        testSupport.setEquation("12+3")
        const window = harness.open({ kind: "large", showWidgetBackground: data.background, renderingMode: data.mode })
        const large = window.widget.content
        compare(large.resultText.text, "15")
        compare(large.resultText.font.pixelSize, 30)
        compare(large.resultText.horizontalAlignment, Text.AlignRight)
        compare(large.display.fontSize, 20)
        compare(large.display.opacity, 0.95)
        compare(large.keypad.spacing, 10)
        compare(large.keypad.buttonFontSize, 20)
        compare(large.keypad.buttonCornerRadius, 10)
        compare(large.keypad.buttonHeight, 70)
        compare(large.keypad.clearButton, "AC")

        // Key backgrounds are inset by half the spacing and line up with the header's edges.
        const clearKey = harness.key(window, "AC")
        const clearFill = harness.rect(findChild(clearKey, "keyBackground"))
        const divideFill = harness.rect(findChild(harness.key(window, "÷"), "keyBackground"))
        const percentFill = harness.rect(findChild(harness.key(window, "%"), "keyBackground"))
        fuzzyCompare(clearFill.x, 16, 0.01)
        fuzzyCompare(divideFill.x + divideFill.width, 364 - 16, 0.01)
        fuzzyCompare(percentFill.x - (clearFill.x + clearFill.width), 10, 0.01)
        const display = harness.rect(large.display)
        fuzzyCompare(display.x + display.width, 364 - 16, 0.01)
        const result = harness.rect(large.resultText)
        fuzzyCompare(result.y, 16, 0.01)
        // The header's two rows are 15 apart, and 5 + 10 separate the header from the first key.
        fuzzyCompare(clearFill.y - (display.y + display.height), 15, 0.5)
        compare(findChild(harness.key(window, "="), "keyBackground").showsGradient, data.gradient)
        const equalsFill = harness.rect(findChild(harness.key(window, "="), "keyBackground"))
        fuzzyCompare(equalsFill.y + equalsFill.height, 382 - 16, 0.5)
    }

    // The tinted modes show the content in the tint's lightness only: the orange operators of the expression
    // and the orange "=" key lose their colour, and the keys still work beneath the copy.
    function test_tintedModesShowTheContentWithoutItsColours_data() {
        return [
            { tag: "small, full colour", kind: "small", mode: RenderingMode.FullColor, tinted: false },
            { tag: "small, accented", kind: "small", mode: RenderingMode.Accented, tinted: true },
            { tag: "large, full colour", kind: "large", mode: RenderingMode.FullColor, tinted: false },
            { tag: "large, vibrant", kind: "large", mode: RenderingMode.Vibrant, tinted: true },
        ]
    }

    function test_tintedModesShowTheContentWithoutItsColours(data) {
        testSupport.setEquation("12×3-4")
        const window = harness.open({ kind: data.kind, renderingMode: data.mode })
        compare(harness.child(window, "tintedCopy").visible, data.tinted)
        if (data.tinted)
            tryVerify(() => testSupport.colouredPixels(window) === 0, 2000, "no coloured pixel is left")
        else
            verify(testSupport.colouredPixels(window) > 50, "operators and the = key are orange")
        mouseClick(harness.key(window, "7"))
        tryVerify(() => testSupport.string("equation") === "12×3-47", 5000, testSupport.string("equation"))
    }

    function test_pressedKeysDimTheirBackgroundOnly() {
        const window = harness.open({ kind: "large" })
        for (const identifier of ["=", "7"]) {
            const key = harness.key(window, identifier)
            mousePress(key)
            compare(key.backgroundOpacity, 0.7, identifier)
            compare(key.contentItem.opacity, 1, identifier)
            mouseRelease(key)
            compare(key.backgroundOpacity, 1, identifier)
        }
    }

    function test_keysPressTheSharedCalculationAndRedraw_data() {
        return [{ tag: "small", kind: "small", clear: "C" }, { tag: "large", kind: "large", clear: "AC" }]
    }

    function test_keysPressTheSharedCalculationAndRedraw(data) {
        const window = harness.open({ kind: data.kind })
        for (const identifier of ["9", "-", "3", "×", "2"])
            mouseClick(harness.key(window, identifier))
        compare(harness.key(window, "-").text, "\u2013")  // shows an en dash, sends a hyphen-minus
        tryVerify(() => !window.entry.calculating && window.entry.result === "3", 5000, window.entry.result)
        compare(testSupport.string("equation"), "9-3×2")
        compare(window.entry.equation, "9-3×2")
        compare(window.widget.content.display.equation, "9-3×2")
        // A tap beside the keys is the empty key: nothing changes, but the widget draws a fresh entry, which
        // shows what another program typed meanwhile.
        testSupport.setEquation("9-3×2+1")
        // Nothing but the catcher lies between the small widget's keys 7 and 8, or in the large one's header
        // below the settings link.
        const seven = harness.key(window, "7")
        const settings = findChild(window.contentItem, "settingsLink")
        const gap = data.kind === "small" ? seven.mapToItem(null, seven.width + 1, seven.height / 2)
                                          : settings.mapToItem(null, settings.width / 2, settings.height + 7)
        mouseClick(window.contentItem, gap.x, gap.y)
        tryCompare(window.entry, "result", "4", 5000, "the empty key's intent asks for a timeline too")
        compare(testSupport.string("equation"), "9-3×2+1")
        mouseClick(harness.key(window, data.clear))
        tryCompare(window.entry, "equation", "0")
    }

    function test_linksOpenTheApp() {
        const window = harness.open({ kind: "large" })
        mouseClick(harness.child(window, "settingsLink"))
        mouseClick(harness.child(window, "historyLink"))
        mouseClick(harness.child(window, "result"))
        compare(testSupport.openedLinks, ["vobrel://settings", "vobrel://history", "vobrel://"])
        compare(testSupport.string("equation"), "0")

        testSupport.clearLinks()
        const small = harness.open({ kind: "small" })
        mouseClick(small.widget.content.display)
        compare(testSupport.openedLinks, ["vobrel://"])
    }

    function test_aLongExpressionLosesItsHead_data() {
        return [{ tag: "small", kind: "small" }, { tag: "large", kind: "large" }]
    }

    function test_aLongExpressionLosesItsHead(data) {
        testSupport.setEquation("123456789+987654321×555555-444444÷3+77")
        const window = harness.open({ kind: data.kind })
        const display = window.widget.content.display
        verify(display.truncated)
        verify(display.height < 2 * display.fontSize, "one line")
        // The end stays visible against the right edge.
        const row = display.children[0]
        fuzzyCompare(row.mapToItem(display, row.width, 0).x, display.width, 0.5)
    }

    function test_theDecimalKeyShowsAndSendsTheSeparator() {
        const window = harness.open({ kind: "large" })
        compare(window.entry.decimalSeparator, ".")
        mouseClick(harness.key(window, "."))
        tryVerify(() => testSupport.string("equation") === "0.", 5000, testSupport.string("equation"))

        const view = createTemporaryObject(viewComponent, test, { decimalSeparator: "," })
        compare(findChild(view, "key ,").text, ",")
    }

    Component {
        id: viewComponent
        CalculatorWidgetView { width: 332; height: 350; family: "large" }
    }

    function test_controlsPanel() {
        testSupport.setEquation("12+3")
        const window = harness.open({ kind: "controls" })
        const titles = ["Clear", "Percent", "Delete", "Divide", "Seven", "Eight", "Nine", "Multiply", "Four", "Five",
                        "Six", "Minus", "One", "Two", "Three", "Plus", "Plus/Minus", "Zero", "Decimal Separator", "Equal"]
        for (const title of titles) {
            const control = harness.child(window, "control " + title)
            verify(!control.checked, title)
        }
        tryCompare(findChild(harness.child(window, "control Result"), "actionLabel"), "text", "15")
        compare(findChild(harness.child(window, "control Equation"), "actionLabel").text, "12+3")
        mouseClick(harness.child(window, "control Seven"))
        mouseClick(harness.child(window, "control Seven"))
        tryVerify(() => testSupport.string("equation") === "12+377", 5000, testSupport.string("equation"))
        verify(!harness.child(window, "control Seven").checked)
        tryCompare(findChild(harness.child(window, "control Equation"), "actionLabel"), "text", "12+377")
        window.visible = false
        tryCompare(window.widget.model, "active", false)
        verify(!window.widget.model.displayControls[0].hasActionLabel)
    }

    function test_containerBackground_data() {
        return [
            { tag: "shown, full colour", background: true, mode: RenderingMode.FullColor, edge: "#000000", rounded: undefined },
            { tag: "shown, accented", background: true, mode: RenderingMode.Accented, edge: "#1d2a3a", rounded: true },
            { tag: "hidden", background: false, mode: RenderingMode.FullColor, edge: "#000000", rounded: false },
        ]
    }

    function test_containerBackground(data) {
        const window = harness.open({ kind: "large", showWidgetBackground: data.background, renderingMode: data.mode })
        const edge = testSupport.pixel(window, 182, 1)
        verify(Qt.colorEqual(Qt.rgba(edge.r, edge.g, edge.b, 1), data.edge), edge + " at the top edge")
        // The rounded container leaves the window's corner to what lies behind it. (The software renderer
        // grabs without alpha, transparent comes out black, so a black container cannot tell.)
        if (data.rounded === undefined)
            return
        const corner = testSupport.pixel(window, 0, 0)
        compare(Qt.colorEqual(Qt.rgba(corner.r, corner.g, corner.b, 1), data.edge), !data.rounded, corner + " in the corner")
    }
}
