// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Zentaro.Keypad
import Zentaro.Widgets

// Pictures of the Today panel, compact and expanded, light and dark, for people to look at; they land in the
// build tree.
TestCase {
    id: test
    name: "TodayScreens"
    when: windowShown

    Component { id: panelComponent; TodayPanelWindow {} }

    // The panel, expanded unless asked otherwise.
    function open(appearance, compact) {
        TodayAppearance.forced = appearance || "light"
        const window = createTemporaryObject(panelComponent, test, { visible: true })
        verify(window, "the panel was created")
        window.controller.expanded = !compact
        // On a desktop the window manager grants the new size a moment later.
        tryCompare(window, "height", window.headerHeight + window.controller.contentHeight, 2000)
        waitForRendering(window.contentItem, 1000)
        return window
    }

    function init() {
        testSupport.setString("equation", "0")
        testSupport.setString("result", "0")
    }

    function test_screenshots_data() {
        const rows = []
        for (const appearance of ["light", "dark"])
            for (const mode of ["compact", "expanded"])
                rows.push({ tag: appearance + "-" + mode, appearance: appearance, expanded: mode === "expanded" })
        return rows
    }

    function test_screenshots(data) {
        testSupport.setString("equation", "1,234×5-67+8%")
        const window = open(data.appearance, !data.expanded)
        const path = testSupport.screenshotDirectory + "/today-" + data.tag + ".png"
        verify(testSupport.saveScreenshot(window, path), path)
    }

    function test_screenshotsOfAnErrorAndALongExpression() {
        testSupport.setString("result", "Error")
        testSupport.setString("equation", "123,456,789+987,654,321×555-444÷3")
        for (const appearance of ["light", "dark"]) {
            for (const mode of ["compact", "expanded"]) {
                const window = open(appearance, mode === "compact")
                verify(window.view.display.truncated)
                const name = "/today-error-long-" + appearance + (mode === "compact" ? "-compact" : "") + ".png"
                verify(testSupport.saveScreenshot(window, testSupport.screenshotDirectory + name))
            }
        }
    }
}
