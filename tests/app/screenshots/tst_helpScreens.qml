// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Zentaro.App
import "../quick"

// Pictures of the help sheet, its alert and every page of the widget instructions, for people to look at;
// they land in the build tree.
TestCase {
    id: test
    name: "HelpScreens"
    when: windowShown

    AppHarness { id: harness; test: test }

    // The help sheet as the settings sheet shows it.
    Component {
        id: helpComponent
        Sheet {
            id: helpSheet
            property VobrelApp app
            property bool isIpad: false
            readonly property alias help: helpView
            isTablet: isIpad
            shown: true
            HelpView {
                id: helpView
                anchors.fill: parent
                app: helpSheet.app
                isIpad: helpSheet.isIpad
            }
        }
    }

    function init() { harness.resetStore() }

    function startOn(idiom, version) {
        const window = harness.start(idiom === "tablet" ? { idiom: "tablet", width: 1024, height: 1366, sharesScreen: false }
                                                         : { idiom: "phone", width: 390, height: 844 })
        window.app.systemMajorVersion = version
        return window
    }

    // Opens the top bar's instructions sheet on `index` and gives the picker inside it.
    function openInstructions(window, index) {
        window.app.selector.selectedIndex = index
        window.app.selector.withAnimation = false
        window.app.showingInstructions = true
        const sheet = window.form.item.topView.instructionsSheet
        tryVerify(() => sheet.opened)
        const picker = findChild(sheet.contentItem, "instructionPages").item
        verify(picker, "the pages were made")
        if (picker.page)
            tryCompare(picker.page, "opacity", 1)  // the page has faded in
        return picker
    }

    function openHelp(window, isIpad) {
        const sheet = createTemporaryObject(helpComponent, window.contentItem, { app: window.app, isIpad: isIpad })
        tryVerify(() => sheet.opened)
        return sheet.help
    }

    function savePage(window, picker, name) {
        const path = testSupport.screenshotDirectory + "/" + name
        verify(testSupport.waitUntilStill(window), "the window came to rest")
        waitForRendering(window.contentItem)
        verify(testSupport.saveScreenshot(window, path + ".png"), path)
        // The whole page, beyond what the sheet shows at once.
        const page = picker.pageContent
        const done = { saved: false }
        verify(page.grabToImage(result => { done.saved = result.saveToFile(path + "-page.png") }))
        tryVerify(() => done.saved, 5000, path + "-page.png")
    }

    function test_screenshots_data() {
        return [
            { tag: "help-phone-home", idiom: "phone", version: 18, index: 0 },
            { tag: "help-phone-standby", idiom: "phone", version: 18, index: 1 },
            { tag: "help-phone-controlcenter", idiom: "phone", version: 18, index: 2 },
            { tag: "help-phone17-home", idiom: "phone", version: 17, index: 0 },
            { tag: "help-tablet-home", idiom: "tablet", version: 18, index: 0 },
            { tag: "help-tablet-controlcenter", idiom: "tablet", version: 18, index: 1 },
            { tag: "help-tablet17-home", idiom: "tablet", version: 17, index: 0 },
        ]
    }

    function test_screenshots(data) {
        testSupport.setString("equation", "1,234×5-67+8%")
        const window = startOn(data.idiom, data.version)
        const picker = openInstructions(window, data.index)
        savePage(window, picker, data.tag)
    }

    function test_helpScreenshots_data() {
        return [ { tag: "help-phone", idiom: "phone" }, { tag: "help-tablet", idiom: "tablet" } ]
    }

    function test_helpScreenshots(data) {
        const window = startOn(data.idiom, 18)
        openHelp(window, data.idiom === "tablet")
        verify(testSupport.waitUntilStill(window), "the window came to rest")
        waitForRendering(window.contentItem)
        verify(testSupport.saveScreenshot(window, testSupport.screenshotDirectory + "/" + data.tag + ".png"))
    }

    function test_howToFixAlert_data() {
        return [ { tag: "help-phone-alert", idiom: "phone" }, { tag: "help-tablet-alert", idiom: "tablet" } ]
    }

    function test_howToFixAlert(data) {
        const window = startOn(data.idiom, 18)
        const help = openHelp(window, data.idiom === "tablet")
        help.isShowingAlert = true
        tryVerify(() => help.alert.opened)
        verify(testSupport.waitUntilStill(window), "the window came to rest")
        waitForRendering(window.contentItem)
        verify(testSupport.saveScreenshot(window, testSupport.screenshotDirectory + "/" + data.tag + ".png"))
    }
}
