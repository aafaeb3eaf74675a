// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Zentaro.App
import "../quick"

// Pictures of the phone and tablet forms, their sheets, menus and alerts, for people to look at; they land
// in the build tree.
TestCase {
    id: test
    name: "CalculatorScreens"
    when: windowShown

    AppHarness { id: harness; test: test }

    function init() { harness.resetStore() }

    function save(window, name) {
        const path = testSupport.screenshotDirectory + "/" + name + ".png"
        waitForRendering(window.contentItem)
        verify(testSupport.saveScreenshot(window, path), path)
    }

    function calculateSomething(window) {
        harness.click(window, ["1", "2", "+", "3", "="])
        harness.click(window, ["7", "8", "9", "×", "4", "5", "6", "-", "1", "2", "÷", "4"])
        // Pictured with its result: the result is worked out on a thread of its own, after the last press.
        tryCompare(window.calculator, "result", "7,199,781", 5000)
    }

    readonly property var phone: ({ width: 390, height: 844 })
    readonly property var tabletPortrait: ({ idiom: "tablet", width: 1024, height: 1366, sharesScreen: false })
    readonly property var tabletLandscape: ({ idiom: "tablet", width: 1366, height: 1024, sharesScreen: false })

    function test_forms_data() {
        return [
            { tag: "phone", start: phone },
            { tag: "phone-small", start: { width: 360, height: 720 } },
            { tag: "tablet-portrait", start: tabletPortrait },
            { tag: "tablet-landscape", start: tabletLandscape },
            // A desktop window that shares the screen, landscape and wide enough for the history beside it.
            { tag: "desktop-window", start: { idiom: "tablet", width: 1100, height: 760, sharesScreen: true, screenIsWiderThanTall: true } },
        ]
    }

    function test_forms(data) {
        const window = harness.start(data.start)
        calculateSomething(window)
        save(window, data.tag)
    }

    function test_sheets_data() {
        return [
            { tag: "phone-settings", start: phone },
            { tag: "tablet-portrait-settings", start: tabletPortrait },
            { tag: "tablet-landscape-settings", start: tabletLandscape },
        ]
    }

    function test_sheets(data) {
        const window = harness.start(data.start)
        calculateSomething(window)
        window.app.showingSettings = true
        tryVerify(() => window.form.item.topView.settingsSheet.opened)
        verify(testSupport.waitUntilStill(window), "the window came to rest")
        save(window, data.tag)
    }

    function test_phoneInstructions() {
        const window = harness.start(phone)
        mouseClick(harness.child(window, "helpButton"))
        tryVerify(() => window.form.item.topView.instructionsSheet.opened)
        verify(testSupport.waitUntilStill(window), "the window came to rest")
        save(window, "phone-instructions")
    }

    function test_featureUnavailableAlert_data() {
        return [ { tag: "phone-alert", start: phone }, { tag: "tablet-landscape-alert", start: tabletLandscape } ]
    }

    function test_featureUnavailableAlert(data) {
        const window = harness.start(data.start)
        calculateSomething(window)
        window.app.systemMajorVersion = 17
        window.openLink("vobrel:///UL/Zentaro/Control-Center")
        tryVerify(() => window.form.item.topView.alert.opened)
        verify(testSupport.waitUntilStill(window), "the window came to rest")
        save(window, data.tag)
    }

    function test_displayMenu_data() {
        return [ { tag: "phone-display-menu", start: phone }, { tag: "tablet-landscape-display-menu", start: tabletLandscape } ]
    }

    function test_displayMenu(data) {
        const window = harness.start(data.start)
        calculateSomething(window)
        const display = harness.child(window, "calculatorView").display
        mouseClick(display, display.width - 60, display.height - 30)
        tryVerify(() => display.menu.opened)
        verify(testSupport.waitUntilStill(window), "the window came to rest")
        save(window, data.tag)
        display.menu.close()
    }
}
