// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Zentaro.App
import Zentaro.Keypad

TestCase {
    id: test
    name: "Calculator"
    when: windowShown

    AppHarness { id: harness; test: test }

    function init() { harness.resetStore() }

    function test_clickedKeysCalculateInTheSharedStore() {
        const window = harness.start()
        harness.click(window, ["1", "2", "+", "3"])
        tryCompare(harness.calculatorPart(window, "resultLine"), "text", "15")
        compare(window.calculator.equation, "12+3")
        compare(harness.calculatorPart(window, "equationLine").plainText, "12 + 3")
        harness.click(window, ["="])
        tryCompare(window.calculator, "equation", "15")
        compare(testSupport.zentaro(["state"]).split("\n")[0], "equation=15")
        tryVerify(() => testSupport.zentaro(["history"]).split("\t").slice(1).join("\t") === "12+3\t15\n", 5000,
                  "the record of the calculation")
    }

    function test_theCommandLineAndTheWindowShareOneCalculation() {
        const window = harness.start()
        harness.click(window, ["7", "×"])
        tryCompare(window.calculator, "equation", "7×")
        compare(testSupport.zentaro(["press", "6"]), "7×6\t42\n")
        tryCompare(window.calculator, "result", "42", 5000)
        tryCompare(harness.calculatorPart(window, "resultLine"), "text", "42")
    }

    // The launcher's "New Calculation": the app opens on a cleared calculation, as after "AC".
    function test_theNewCalculationLinkClearsTheSharedCalculation() {
        const window = harness.start()
        harness.click(window, ["1", "2", "+", "3"])
        tryCompare(window.calculator, "result", "15")
        window.openLink("vobrel://new-calculation")
        tryCompare(window.calculator, "equation", "0")
        tryVerify(() => testSupport.string("equation") === "0", 5000, testSupport.string("equation"))
    }

    function test_resultsUseTheUsersDecimals() {
        testSupport.setInteger("decimals", 3)
        const window = harness.start()
        harness.click(window, ["2", "÷", "3"])
        tryCompare(window.calculator, "result", "0.667")
        harness.click(window, ["AC", "5", "÷", "0", "="])
        tryCompare(harness.calculatorPart(window, "resultLine"), "text", "Error")
        compare(window.calculator.equation, "5÷0")
    }

    function test_minusKeyShowsAnEnDashAndSendsHyphenMinus() {
        const window = harness.start()
        const minus = harness.key(window, "-")
        compare(minus.text, "\u2013")
        harness.click(window, ["9", "-", "4"])
        tryVerify(() => testSupport.string("equation") === "9-4", 5000, testSupport.string("equation"))
    }

    function test_decimalKeyShowsTheFormattersSeparator() {
        const window = harness.start()
        const separator = harness.key(window, ".")
        compare(separator.text, window.calculator.decimalSeparator)
        harness.click(window, ["1", ".", "5"])
        tryCompare(window.calculator, "equation", "1.5")
    }

    function test_equalsKeyShowsTheGradientAndOnlyOtherKeysDim() {
        const window = harness.start()
        const equals = harness.key(window, "=")
        const seven = harness.key(window, "7")
        verify(equals.showsGradient)
        verify(!seven.showsGradient)
        mousePress(seven)
        compare(seven.opacity, 0.7)
        mouseRelease(seven)
        mousePress(equals)
        compare(equals.opacity, 1.0)
        mouseRelease(equals)
    }

    function test_everyKeyHasAnAccessibleName() {
        const window = harness.start()
        const names = ["AC", "%", "⌫", "÷", "7", "8", "9", "×", "4", "5", "6", "-", "1", "2", "3", "+", "+/-", "0", ".", "="]
        const spoken = new Set()
        for (const identifier of names) {
            const name = harness.key(window, identifier).Accessible.name
            verify(name.length > 0, identifier)
            spoken.add(name)
        }
        compare(spoken.size, 20)
        compare(harness.key(window, "⌫").Accessible.name, "Delete")
        compare(harness.child(window, "settingsButton").Accessible.name, "Settings")
    }

    function test_physicalKeysType() {
        const window = harness.start()
        window.requestActivate()
        tryVerify(() => window.active)
        testSupport.typeText(window.contentItem, "12*3")
        tryCompare(window.calculator, "equation", "12×3")
        testSupport.typeKey(window.contentItem, Qt.Key_Backspace)
        testSupport.typeText(window.contentItem, "4/2-1.5")
        tryCompare(window.calculator, "equation", "12×4÷2-1.5")
        testSupport.typeKey(window.contentItem, Qt.Key_Return)
        tryCompare(window.calculator, "equation", "22.5")
        testSupport.typeText(window.contentItem, "%")
        tryCompare(window.calculator, "result", "0.225")
        compare(window.calculator.equation, "22.5%")
        testSupport.typeKey(window.contentItem, Qt.Key_C, Qt.ControlModifier)
        compare(Pasteboard.text(), "0.225")
        testSupport.typeKey(window.contentItem, Qt.Key_Escape)
        tryCompare(window.calculator, "equation", "0")
        Pasteboard.copy("1,000")
        testSupport.typeKey(window.contentItem, Qt.Key_V, Qt.ControlModifier)
        tryCompare(window.calculator, "equation", "1,000")
        testSupport.typeText(window.contentItem, "=")
        tryVerify(() => testSupport.string("equation") === "1,000" && !window.calculator.calculating, 5000)
    }

    function test_theDisplayMenuPastesOnlyWhatEvaluates() {
        const window = harness.start()
        const display = window.form.item.calculatorView.display
        mouseClick(display)
        tryVerify(() => display.menu.opened)
        compare(harness.visibleMenuTexts(display.menu), ["Copy Result", "Copy Expression", "divider", "Paste"])
        compare(harness.visibleMenuSymbols(display.menu), ["doc.on.doc", "doc.on.doc", "divider", "doc.on.clipboard"])
        // Drawn as the app draws its menus: a dark panel, white entries.
        verify(display.menu.background.color.r < 0.3, "a dark menu")
        compare(display.menu.itemAt(0).tint, Qt.color("white"))
        display.menu.close()
        // The menu is modal: keys take clicks again once it has gone.
        tryVerify(() => !display.menu.visible)

        Pasteboard.copy("1,234.5")
        display.menu.itemAt(3).triggered()
        tryCompare(window.calculator, "result", "1,234.5")
        compare(testSupport.string("equation"), "1234.5")

        // A paste is handled in turn with the keys: the key after it shows that it added nothing.
        Pasteboard.copy("not an expression")
        display.menu.itemAt(3).triggered()
        harness.click(window, ["+"])
        tryCompare(window.calculator, "equation", "1234.5+")
        compare(testSupport.string("equation"), "1234.5+")
        compare(window.calculator.result, "1,234.5")
    }

    function test_theDisplayMenuCopiesTheResultAndTheSpacedExpression() {
        const window = harness.start()
        harness.click(window, ["1", "2", "+", "3"])
        tryCompare(window.calculator, "result", "15")
        const display = window.form.item.calculatorView.display
        mouseClick(display)
        tryVerify(() => display.menu.opened)
        display.menu.itemAt(1).triggered()
        compare(Pasteboard.text(), "12 + 3")
        display.menu.itemAt(0).triggered()
        compare(Pasteboard.text(), "15")
    }

    function test_aLongExpressionShowsItsEnd() {
        testSupport.setString("equation", "123456789+987654321×111111111-222222222÷333333333+444444444")
        const window = harness.start()
        const line = harness.calculatorPart(window, "equationLine")
        tryVerify(() => line.truncated, 2000, "the head is cut")
        harness.click(window, ["7"])
        tryVerify(() => line.plainText.endsWith(" + 4,444,444,447"), 5000, line.plainText)
        // Cut at a whole character: the ellipsis and what is left stand side by side, the end in full.
        const shown = findChild(line, "shownSegments"), ellipsis = findChild(line, "ellipsis")
        tryVerify(() => ellipsis.visible && ellipsis.width + shown.width <= line.width, 2000,
                  ellipsis.width + " + " + shown.width + " within " + line.width)
        let text = ""
        for (let i = 0; i < shown.children.length; ++i)
            text += shown.children[i].text ?? ""
        compare(text, Array.from(line.plainText).slice(line.cutCharacters).join(""))
    }

    // Thousands of operators: the line draws the end of the text, and the end still fills the line.
    function test_anExpressionOfManyOperatorsStillShowsItsEnd() {
        testSupport.setString("equation", "1" + "+1".repeat(3000))
        const window = harness.start()
        const line = harness.calculatorPart(window, "equationLine")
        const shown = findChild(line, "shownSegments")
        tryVerify(() => line.truncated && line.plainText.endsWith("1 + 1"), 5000, "the end is drawn")
        tryVerify(() => shown.width > line.width / 2 && shown.width <= line.width, 2000,
                    shown.width + " of " + line.width)
    }

    function test_phoneSizeTable_data() {
        return [
            { tag: "926", height: 926, spacing: 19, button: 68.5, radius: 20, font: 33, result: 50 },
            { tag: "852", height: 852, spacing: 14.85, button: 65, radius: 19, font: 31, result: 50 },
            { tag: "844", height: 844, spacing: 17, button: 65, radius: 20, font: 31, result: 50 },
            { tag: "812", height: 812, spacing: 14.85, button: 65, radius: 19, font: 31, result: 50 },
            { tag: "700", height: 700, spacing: 10, button: 55, radius: 17, font: 30, result: 40 },
        ]
    }

    function test_phoneSizeTable(data) {
        const window = harness.start({ height: data.height })
        const view = window.form.item.calculatorView
        compare(view.displaySpacing, data.spacing)
        compare(view.buttonHeight, data.button)
        compare(view.buttonCornerRadius, data.radius)
        compare(view.buttonFontSize, data.font)
        compare(view.resultFontSize, data.result)
        fuzzyCompare(harness.key(window, "7").height, data.button, 1)
        compare(harness.key(window, "7").cornerRadius, data.radius)
    }

    function test_historyButtonFollowsSaveHistory() {
        const window = harness.start()
        verify(harness.child(window, "historyButton").visible)
        compare(testSupport.zentaro(["set", "saveHistory", "false"]), "")
        tryVerify(() => !harness.child(window, "historyButton").visible, 5000, "the bar follows the store")
    }
}
