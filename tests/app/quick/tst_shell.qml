// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Window
import QtTest
import Zentaro.App

TestCase {
    id: test
    name: "Shell"
    when: windowShown

    AppHarness { id: harness; test: test }

    function init() { harness.resetStore() }

    function sheet(window, name) { return window.form.item.topView[name] }

    function test_theSettingsLinkOpensTheSettingsSheetAndSkipsTheCounter() {
        testSupport.removeKey("launchCount")
        const window = harness.start({ startLink: "vobrel://settings" })
        verify(window.app.showingSettings)
        tryVerify(() => sheet(window, "settingsSheet").opened)
        compare(testSupport.integer("launchCount"), 0)
        verify(!window.app.showingInstructions)
    }

    function test_theControlCenterLink_data() {
        return [
            { tag: "phone 18", idiom: "phone", version: 18, page: 2, alert: false },
            { tag: "tablet 18", idiom: "tablet", version: 18, page: 1, alert: false },
            { tag: "phone 17", idiom: "phone", version: 17, page: 0, alert: true },
            { tag: "tablet 17", idiom: "tablet", version: 17, page: 0, alert: true },
        ]
    }

    function test_theControlCenterLink(data) {
        const window = harness.start({ idiom: data.idiom, width: data.idiom === "tablet" ? 1024 : 390 })
        window.app.systemMajorVersion = data.version
        window.openLink("vobrel:///UL/Zentaro/Control-Center")
        compare(window.app.showingAlert, data.alert)
        compare(window.app.showingInstructions, !data.alert)
        if (data.alert) {
            const alert = window.form.item.topView.alert
            tryVerify(() => alert.opened)
            compare(alert.title, "Feature Unavailable")
            compare(alert.message, "This feature is available on iOS 18 and above. Please update your device to use the Control Center widget.")
            // The app's own alert: centred title, one button that closes it.
            compare(alert.header.horizontalAlignment, Text.AlignHCenter)
            mouseClick(findChild(alert.footer, "okButton"))
            tryVerify(() => !window.app.showingAlert)
        } else {
            compare(window.app.selector.selectedIndex, data.page)
            tryVerify(() => sheet(window, "instructionsSheet").opened)
            compare(findChild(sheet(window, "instructionsSheet").contentItem, "pageTitle").text, "Control Center")
        }
    }

    // A link the app has no place for only opens it; the launcher's "History" opens the history as well.
    function test_aLinkOpensTheAppAndItsPlace_data() {
        return [
            { tag: "unknown", link: "vobrel://widget", history: false },
            { tag: "history", link: "vobrel://history", history: true },
        ]
    }

    function test_aLinkOpensTheAppAndItsPlace(data) {
        const window = harness.start({ startLink: data.link })
        verify(window.app.openFromWidget)
        verify(!window.app.showingSettings && !window.app.showingInstructions && !window.app.showingAlert)
        compare(window.form.item.expandingHistory, data.history)
    }

    // Four starts in a row, as a user would make them.
    function test_theLaunchCounterThroughTheFirstFourLaunches() {
        testSupport.removeKey("launchCount")
        const reviewsBefore = testSupport.openedLinks.length

        let window = harness.start()
        tryVerify(() => sheet(window, "instructionsSheet").opened)
        compare(window.app.selector.selectedIndex, 0)
        compare(testSupport.integer("launchCount"), 1)
        window.destroy()

        window = harness.start()  // not counted: no widget was ever placed or loaded
        compare(testSupport.integer("launchCount"), 1)
        verify(!window.app.showingInstructions)
        window.destroy()
        compare(testSupport.openedLinks.length, reviewsBefore)

        testSupport.setBoolean("isWidgetLoaded", true)  // the widget host served its snapshot
        // The second and fourth counted launches ask for a review, which opens no page unasked on a desktop.
        for (let launches = 2; launches <= 4; ++launches) {
            window = harness.start()
            tryVerify(() => window.app.launchCounted, 5000, "launch " + launches + " counted")
            compare(testSupport.integer("launchCount"), launches)
            verify(!window.app.showingInstructions)
            window.destroy()
        }
        compare(testSupport.openedLinks.length, reviewsBefore)
    }

    function test_aPlacedWidgetLetsTheSecondLaunchCount() {
        testSupport.setInteger("launchCount", 1)
        testSupport.placeWidgets(true)
        const reviewsBefore = testSupport.openedLinks.length
        const window = harness.start()
        tryVerify(() => window.app.launchCounted, 5000, "the launch counted")
        compare(testSupport.integer("launchCount"), 2)
        compare(testSupport.openedLinks.length, reviewsBefore)
    }

    function test_theBarButtonsOpenTheirSheets() {
        const window = harness.start()
        mouseClick(harness.child(window, "settingsButton"))
        verify(window.app.showingSettings)
        const settings = sheet(window, "settingsSheet")
        tryVerify(() => settings.opened)
        mouseClick(findChild(settings.contentItem, "closeButton"))
        verify(!window.app.showingSettings)
        tryVerify(() => !settings.visible)

        window.requestActivate()
        tryVerify(() => window.active)
        testSupport.typeText(window.contentItem, "42")
        tryCompare(window.calculator, "equation", "42")  // typing reaches the calculator again

        window.app.selector.selectedIndex = 2
        mouseClick(harness.child(window, "helpButton"))
        verify(window.app.showingInstructions)
        compare(window.app.selector.selectedIndex, 0)
        compare(window.app.selector.withAnimation, false)
    }

    function test_theHistoryButtonExpandsTheHistory() {
        const window = harness.start()
        const phone = window.form.item
        const fullHeight = phone.calculatorView.height
        mouseClick(harness.child(window, "historyButton"))
        verify(phone.expandingHistory)
        // The calculator slides away in a quarter of a second, not at once.
        verify(phone.calculatorView.visible)
        tryVerify(() => !phone.calculatorView.visible, 1000)
        testSupport.setBoolean("saveHistory", false)
        window.app.refresh()
        verify(!phone.expandingHistory)  // no button would be left to bring the calculator back
        tryVerify(() => phone.calculatorView.visible && phone.calculatorView.parent.height === fullHeight, 1000)
        compare(phone.calculatorView.height, fullHeight)
    }

    // The device follows the screen (the offscreen one is 800 by 600, a tablet's), the form the window.
    function test_theFormFollowsTheWindowAndTheDeviceTheScreen_data() {
        const screenIsTablet = Math.min(Screen.width, Screen.height) >= 600
        return [
            { tag: "narrow", idiom: "", width: 390, height: 844, form: false, device: screenIsTablet },
            { tag: "599 wide", idiom: "", width: 599, height: 900, form: false, device: screenIsTablet },
            { tag: "600 wide", idiom: "", width: 600, height: 900, form: true, device: screenIsTablet },
            { tag: "forced phone", idiom: "phone", width: 1024, height: 1366, form: false, device: false },
            { tag: "forced tablet", idiom: "tablet", width: 390, height: 844, form: true, device: true },
        ]
    }

    function test_theFormFollowsTheWindowAndTheDeviceTheScreen(data) {
        const window = harness.start({ idiom: data.idiom, width: data.width, height: data.height })
        compare(window.isTabletForm, data.form)
        compare(window.app.tabletForm, data.form)
        compare(window.form.item.objectName, data.form ? "tabletForm" : "phoneForm")
        compare(window.isTablet, data.device)
        compare(window.app.isTablet, data.device)
    }

    function test_tabletLayouts_data() {
        return [
            { tag: "portrait 1366", width: 1024, height: 1366, shares: 0, sideBySide: false, button: 90, historyButton: true },
            { tag: "portrait 1180", width: 820, height: 1180, shares: 0, sideBySide: false, button: 80, historyButton: true },
            { tag: "landscape", width: 1366, height: 1024, shares: 0, sideBySide: true, button: (1024 * 0.5 - 20) / 5, historyButton: false },
            // However it shares the screen, a landscape window wide enough for both shows them side by side.
            { tag: "landscape sharing", width: 1366, height: 1024, shares: 1, sideBySide: true, button: (1024 * 0.5 - 20) / 5, historyButton: false },
            { tag: "desktop window", width: 1200, height: 800, shares: 1, sideBySide: true, button: (800 * 0.5 - 20) / 5, historyButton: false },
            { tag: "landscape too narrow", width: 1040, height: 800, shares: 1, sideBySide: false, button: (800 * 0.5 - 20) / 5, historyButton: true },
        ]
    }

    function test_tabletLayouts(data) {
        const window = harness.start({ idiom: "tablet", width: data.width, height: data.height, sharesScreen: data.shares === 1, screenIsWiderThanTall: true })
        const tablet = window.form.item
        compare(tablet.sideBySide, data.sideBySide)
        compare(tablet.sizes.buttonHeight, data.button)
        compare(tablet.sizes.buttonCornerRadius, 22)
        compare(harness.child(window, "historyButton").visible, data.historyButton)
        tryVerify(() => Math.abs(harness.key(window, "7").height - data.button) <= 1, 2000, "key height")
    }

    function test_theDecimalsStepperStopsAtZeroAndTen() {
        testSupport.setInteger("decimals", 1)
        const window = harness.start({ startLink: "vobrel://settings" })
        const settings = sheet(window, "settingsSheet")
        tryVerify(() => settings.opened)
        const fewer = findChild(settings.contentItem, "fewerDecimals")
        const more = findChild(settings.contentItem, "moreDecimals")
        mouseClick(fewer)
        verify(!fewer.enabled)
        tryVerify(() => testSupport.integer("decimals") === 0, 5000, "stored")
        mouseClick(fewer)
        compare(testSupport.integer("decimals"), 0)
        testSupport.setInteger("decimals", 9)
        window.destroy()
        const again = harness.start({ startLink: "vobrel://settings" })
        const reopened = sheet(again, "settingsSheet")
        tryVerify(() => reopened.opened)
        mouseClick(findChild(reopened.contentItem, "moreDecimals"))
        tryVerify(() => testSupport.integer("decimals") === 10, 5000, "stored")
        verify(!findChild(reopened.contentItem, "moreDecimals").enabled)
    }

    Component {
        id: otherWindow
        Window { width: 100; height: 100; visible: true }
    }

    function test_leavingTheWindowReloadsTheWidgets() {
        const window = harness.start()
        window.requestActivate()
        tryVerify(() => window.active)
        const before = testSupport.reloadGeneration()
        // A window of its own, not one that belongs to the test's windows (those count as one active group).
        const other = otherWindow.createObject(null)
        waitForRendering(other.contentItem)
        other.requestActivate()
        tryVerify(() => other.active, 5000, "the other window came to the front")
        tryVerify(() => !window.active)
        tryVerify(() => testSupport.reloadGeneration() === before + 1, 5000, "the widgets were asked to reload")
        other.destroy()
    }
}
