// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Zentaro.App

// The settings sheet over the real store: choices and switches write the store, the history can be deleted
// after a confirmation, and the support rows open what they should.
TestCase {
    id: test
    name: "Settings"
    when: windowShown

    AppHarness { id: harness; test: test }

    function init() {
        harness.resetStore()
        for (const key of ["hapticFeedbackApp", "hapticFeedbackWidget", "buttonSoundApp", "buttonSoundWidget",
                           "reviewPageAddress", "publisherPageAddress"])
            testSupport.removeKey(key)
    }

    // The test files after this one find the settings as registered.
    function cleanupTestCase() { init() }

    // A start of the app with its settings sheet open; gives the sheet's body.
    function openSettings(properties) {
        const window = harness.start(Object.assign({ startLink: "vobrel://settings" }, properties || {}))
        const sheet = window.form.item.topView.settingsSheet
        tryVerify(() => sheet.opened)
        const view = findChild(sheet.contentItem, "settingsView")
        verify(view.model !== undefined, "the settings view")
        return { window: window, sheet: sheet, view: view }
    }

    function row(settings, name) {
        const found = findChild(settings.sheet.contentItem, name)
        verify(found, name)
        return found
    }

    function stored(key) { return testSupport.integer(key) === 1 }

    function choose(settings, pickerName, choice) {
        const picker = row(settings, pickerName)
        mouseClick(picker.button)
        tryVerify(() => picker.menu.opened)
        let item = null
        for (let i = 0; i < picker.menu.count; ++i)
            if (picker.menu.itemAt(i).text === choice)
                item = picker.menu.itemAt(i)
        verify(item, choice)
        mouseClick(item)
        tryVerify(() => !picker.menu.visible)
    }

    function test_choices_data() {
        const rows = []
        const table = [["Off", false, false], ["App", true, false], ["Widgets", false, true], ["App & Widgets", true, true]]
        for (const [picker, appKey, widgetKey] of [["hapticsPicker", "hapticFeedbackApp", "hapticFeedbackWidget"],
                                                   ["soundsPicker", "buttonSoundApp", "buttonSoundWidget"]])
            for (const [choice, app, widget] of table)
                rows.push({ tag: picker + " " + choice, picker: picker, appKey: appKey, widgetKey: widgetKey,
                            choice: choice, app: app, widget: widget })
        return rows
    }

    function test_choices(data) {
        // Start from the opposite pair, so every choice has something to change.
        testSupport.setBoolean(data.appKey, !data.app)
        testSupport.setBoolean(data.widgetKey, !data.widget)
        const first = openSettings()
        compare(row(first, data.picker).selectedName, first.view.model.feedbackChoices[(data.app ? 0 : 1) + (data.widget ? 0 : 2)])
        choose(first, data.picker, data.choice)
        // Written on the press thread.
        tryVerify(() => stored(data.appKey) === data.app && stored(data.widgetKey) === data.widget, 5000,
                  data.appKey + " and " + data.widgetKey)
        compare(row(first, data.picker).selectedName, data.choice)
        first.window.close()

        const reopened = openSettings()
        compare(row(reopened, data.picker).selectedName, data.choice)
    }

    function test_hapticsForTheAppOnlyOpensOnApp() {
        testSupport.setBoolean("hapticFeedbackApp", true)
        testSupport.setBoolean("hapticFeedbackWidget", false)
        const settings = openSettings()
        compare(row(settings, "hapticsPicker").selectedName, "App")
        compare(row(settings, "soundsPicker").selectedName, "App & Widgets")
        const picker = row(settings, "hapticsPicker")
        compare(picker.names, ["Off", "App", "Widgets", "App & Widgets"])
        mouseClick(picker.button)
        tryVerify(() => picker.menu.opened)
        const shown = []
        for (let i = 0; i < picker.menu.count; ++i)
            shown.push([picker.menu.itemAt(i).contentItem.text, picker.menu.itemAt(i).checked])
        compare(shown, [["Off", false], ["App", true], ["Widgets", false], ["App & Widgets", false]])
    }

    function test_choiceChangedByAnotherProgramShows() {
        const settings = openSettings()
        testSupport.zentaro(["set", "buttonSoundApp", "false"])
        tryCompare(row(settings, "soundsPicker"), "selectedName", "Widgets")
    }

    function test_saveHistorySwitchWritesTheSetting() {
        const settings = openSettings()
        const toggle = row(settings, "saveHistoryToggle")
        verify(toggle.visible)
        compare(toggle.text, "Save History")
        verify(toggle.checked)
        mouseClick(toggle)
        verify(!toggle.checked)
        tryVerify(() => testSupport.zentaro(["get", "saveHistory"]).trim() === "false", 5000, "stored off")
        mouseClick(toggle)
        verify(toggle.checked)
        tryVerify(() => testSupport.zentaro(["get", "saveHistory"]).trim() === "true", 5000, "stored on")
    }

    function historyLines() {
        const listed = testSupport.zentaro(["history"]).trim()
        return listed === "" ? 0 : listed.split("\n").length
    }

    function calculateTwice(window) {
        harness.click(window, ["1", "+", "2", "="])
        harness.click(window, ["×", "4", "="])
        // The keys are written on the press thread: the records are there once it has written them.
        tryVerify(() => historyLines() === 2, 5000, "both records are saved")
    }

    function test_deleteAllHistoryAsksFirstThenLeavesNothing() {
        const window = harness.start()
        calculateTwice(window)
        window.app.showingSettings = true
        const sheet = window.form.item.topView.settingsSheet
        tryVerify(() => sheet.opened)
        const settings = { window: window, sheet: sheet }
        const button = row(settings, "deleteAllHistoryButton")
        compare(button.buttonText, "Delete All History")
        mouseClick(button)
        const confirmation = findChild(sheet.contentItem, "settingsView").historySection.confirmation
        tryVerify(() => confirmation.opened)
        compare(confirmation.title, "Are you sure?")
        compare(confirmation.contentChildren[0].text, "You cannot undo this action")
        const confirm = findChild(confirmation.footer, "confirmDeleteButton")
        compare(confirm.Accessible.name, "Delete")
        mouseClick(confirm)
        tryVerify(() => !confirmation.visible)
        tryVerify(() => testSupport.zentaro(["history"]) === "", 5000, "the history is deleted")
        verify(sheet.opened, "the settings stay open")
    }

    function test_cancellingTheAlertKeepsTheHistory() {
        const window = harness.start()
        calculateTwice(window)
        window.app.showingSettings = true
        const sheet = window.form.item.topView.settingsSheet
        tryVerify(() => sheet.opened)
        mouseClick(row({ sheet: sheet }, "deleteAllHistoryButton"))
        const confirmation = findChild(sheet.contentItem, "settingsView").historySection.confirmation
        tryVerify(() => confirmation.opened)
        const cancel = findChild(confirmation.footer, "cancelDeleteButton")
        compare(cancel.Accessible.name, "Cancel")
        mouseClick(cancel)
        tryVerify(() => !confirmation.visible)
        compare(historyLines(), 2)
    }

    function test_supportRows_data() {
        return [
            { tag: "first launch", widgetLoaded: false, launches: 0, review: false },
            { tag: "second launch not counted yet", widgetLoaded: false, launches: 1, review: false },
            { tag: "second launch", widgetLoaded: false, launches: 2, review: true },
            { tag: "widget loaded", widgetLoaded: true, launches: 1, review: true },
        ]
    }

    function test_supportRows(data) {
        testSupport.setBoolean("isWidgetLoaded", data.widgetLoaded)
        // Started through a link, so the launch counter leaves the count as set.
        testSupport.setInteger("launchCount", data.launches)
        const settings = openSettings()
        const shown = []
        for (const name of ["helpCenterButton", "reportBugButton", "reviewButton", "ourAppsButton"]) {
            const button = row(settings, name)
            if (button.visible)
                shown.push(button.buttonText)
        }
        const expected = data.review ? ["Help Center", "Report a Bug", "Review This App", "Our Apps"]
                                     : ["Help Center", "Report a Bug", "Our Apps"]
        compare(shown, expected)
        compare(testSupport.integer("launchCount"), data.launches)
    }

    function test_tabletFormLeavesOutTheHapticsAndSaveHistory() {
        const settings = openSettings({ idiom: "tablet", width: 1024, height: 1366, sharesScreen: false,
                                        isDesktop: false })
        verify(!row(settings, "hapticsPicker").visible)
        verify(!row(settings, "saveHistoryToggle").visible)
        verify(row(settings, "soundsPicker").visible)
        verify(row(settings, "deleteAllHistoryButton").visible)
        const phone = openSettings()
        verify(row(phone, "hapticsPicker").visible)
        verify(row(phone, "saveHistoryToggle").visible)
    }

    // A desktop shows the tablet form on a large screen, but its history can be turned off all the same.
    function test_aDesktopKeepsTheSaveHistorySwitchInTheTabletForm() {
        const settings = openSettings({ idiom: "tablet", width: 1024, height: 1366, sharesScreen: false,
                                        isDesktop: true })
        verify(row(settings, "saveHistoryToggle").visible)
        verify(row(settings, "deleteAllHistoryButton").visible)
    }

    function test_tabletSheetIsPageSizedFromVersion18() {
        const settings = openSettings({ idiom: "tablet", width: 1024, height: 1366, sharesScreen: false })
        compare(settings.sheet.width, 700)
        settings.window.app.systemMajorVersion = 17
        compare(settings.sheet.width, 540)
        compare(settings.sheet.height, 620)
    }

    function test_reportABugOpensTheFeedbackMail() {
        const settings = openSettings()
        const model = settings.view.model
        verify(/^[a-z.]+@[a-z.]+$/.test(model.supportAddress), model.supportAddress)
        verify(/^[0-9.]+$/.test(model.appVersion), model.appVersion)
        model.systemName = "Zentaro OS & Co? \u00c9dition 12"
        const before = testSupport.openedLinks.length
        mouseClick(row(settings, "reportBugButton"))
        compare(testSupport.openedLinks.length, before + 1)
        compare(testSupport.openedLinks[before],
                "mailto:" + model.supportAddress + "?body=" +
                "-----%20Your%20Message%20-----%0A%0A%0A%0A%20%2A%2A%2A%2A%20App%20Informations%20%2A%2A%2A%2A%20%0A" +
                "App%20%3A%20Zentaro%0AVersion%20%3A%20" + model.appVersion +
                "%0AIOS%20%3A%2018%20%28Zentaro%20OS%20%26%20Co%3F%20%C3%89dition%2012%29")
    }

    // With no mail program to take the link, the address and the mail's text are shown and can be copied.
    function test_reportABugWithoutAMailProgramOffersTheAddressAndText() {
        const settings = openSettings()
        testSupport.refuseLinks(true)
        mouseClick(row(settings, "reportBugButton"))
        testSupport.refuseLinks(false)
        const alert = findChild(settings.view, "noMailAlert")
        tryVerify(() => alert.opened)
        const text = settings.view.model.feedbackMailText()
        verify(text.indexOf("App : Zentaro") >= 0, text)
        verify(alert.message.indexOf(settings.view.model.supportAddress) >= 0, alert.message)
        verify(alert.message.endsWith(text), alert.message)
        Pasteboard.copy("")
        mouseClick(findChild(alert.footer, "copyMailButton"))
        tryVerify(() => !alert.visible)
        compare(Pasteboard.text(), settings.view.model.supportAddress + "\n\n" + text)
        verify(!settings.view.isShowingNoMail)
    }

    function test_storeRowsOpenTheStorePages() {
        const settings = openSettings()
        const before = testSupport.openedLinks.length
        // Addresses another program stored in the shared store are not what the rows open.
        testSupport.setString("reviewPageAddress", "https://elsewhere.example.net/")
        testSupport.setString("publisherPageAddress", "file:///etc/passwd")
        mouseClick(row(settings, "reviewButton"))
        mouseClick(row(settings, "ourAppsButton"))
        compare(testSupport.openedLinks.slice(before), [settings.view.model.reviewPageLink, settings.view.model.publisherPageLink])
        verify(settings.view.model.reviewPageLink.startsWith("http"))
    }

    function test_helpCenterOpensTheHelpSheet() {
        const settings = openSettings()
        mouseClick(row(settings, "helpCenterButton"))
        verify(settings.view.isPresentingHelp)
        tryVerify(() => settings.view.helpSheet.opened)
        verify(settings.view.helpView, "the help screen")
        compare(settings.view.helpView.isIpad, false)
        settings.view.helpView.closeRequested()
        tryVerify(() => !settings.view.helpSheet.visible)
        verify(!settings.view.isPresentingHelp)
        verify(settings.sheet.opened, "the settings stay open")
    }
}
