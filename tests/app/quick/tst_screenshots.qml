import QtQuick
import QtTest
import Zentaro.App

// Pictures of the phone and tablet forms for people to look at; they land in the build tree.
TestCase {
    id: test
    name: "Screenshots"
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
    }

    function test_phone() {
        const window = harness.start({ width: 390, height: 844 })
        calculateSomething(window)
        save(window, "phone")
    }

    function test_smallPhone() {
        const window = harness.start({ width: 360, height: 720 })
        calculateSomething(window)
        save(window, "phone-small")
    }

    function test_phoneSettings() {
        const window = harness.start({ width: 390, height: 844, startLink: "vobrel://settings" })
        tryVerify(() => window.form.item.topView.settingsSheet.opened)
        wait(350)  // the sheet's opening transition
        save(window, "phone-settings")
    }

    function test_tabletPortrait() {
        const window = harness.start({ idiom: "tablet", width: 1024, height: 1366, sharesScreenOverride: 0 })
        calculateSomething(window)
        save(window, "tablet-portrait")
    }

    function test_tabletLandscape() {
        const window = harness.start({ idiom: "tablet", width: 1366, height: 1024, sharesScreenOverride: 0 })
        calculateSomething(window)
        save(window, "tablet-landscape")
    }

    function test_phoneInstructions() {
        const window = harness.start({ width: 390, height: 844 })
        mouseClick(harness.child(window, "helpButton"))
        tryVerify(() => window.form.item.topView.instructionsSheet.opened)
        wait(350)
        save(window, "phone-instructions")
    }

    function test_phoneAlert() {
        const window = harness.start({ width: 390, height: 844 })
        window.app.systemMajorVersion = 17
        window.openLink("vobrel:///UL/Zentaro/Control-Center")
        tryVerify(() => window.form.item.topView.alert.opened)
        wait(350)
        save(window, "phone-alert")
    }
}
