// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Zentaro.Widgets
import "../quick"

// Pictures of the widgets in every host state and of the controls panel, for people to look at; they
// land in the build tree.
TestCase {
    id: test
    name: "WidgetScreenshots"
    when: windowShown

    WidgetHarness { id: harness; test: test }

    function save(window, name) {
        const path = testSupport.screenshotDirectory + "/" + name + ".png"
        waitForRendering(window.contentItem)
        verify(testSupport.saveScreenshot(window, path), path)
    }

    function test_widgets_data() {
        const rows = []
        for (const kind of ["small", "large"])
            for (const background of [true, false])
                for (const mode of [{ name: "fullColor", value: RenderingMode.FullColor },
                                    { name: "accented", value: RenderingMode.Accented }])
                    rows.push({ tag: kind + "-" + (background ? "background" : "nobackground") + "-" + mode.name,
                                kind: kind, background: background, mode: mode.value })
        return rows
    }

    function test_widgets(data) {
        testSupport.setEquation("1,234×5-67+8%")
        const window = harness.open({ kind: data.kind, showWidgetBackground: data.background, renderingMode: data.mode })
        save(window, data.tag)
    }

    function test_longExpression() {
        testSupport.setEquation("123,456,789+987,654,321×555-444÷3")
        save(harness.open({ kind: "small" }), "small-long")
        save(harness.open({ kind: "large" }), "large-long")
    }

    // The menu opens in a window of its own beside the widget's; both pictures, so the two can be compared.
    function test_widgetMenu() {
        testSupport.setEquation("12×7")
        const window = harness.open({ kind: "large" })
        const menu = window.openMenu(Qt.point(40, 40))
        tryVerify(() => menu.visible, 5000)
        save(window, "large-menu-widget")
        save(menu, "large-menu")
        menu.close()
    }

    function test_controlsPanel() {
        testSupport.setEquation("12+3")
        save(harness.open({ kind: "controls" }), "controls")
    }
}
