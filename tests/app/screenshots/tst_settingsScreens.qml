// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Zentaro.App
import "../quick"

// Pictures of the settings sheet, its picker's menu and the "Delete All History" alert, for people to look
// at; they land in the build tree.
TestCase {
    id: test
    name: "SettingsScreens"
    when: windowShown

    AppHarness { id: harness; test: test }

    function init() {
        harness.resetStore()
        for (const key of ["hapticFeedbackApp", "hapticFeedbackWidget", "buttonSoundApp", "buttonSoundWidget"])
            testSupport.removeKey(key)
    }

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

    function save(window, name) {
        const path = testSupport.screenshotDirectory + "/" + name + ".png"
        waitForRendering(window.contentItem)
        verify(testSupport.saveScreenshot(window, path), path)
    }

    function test_screenshots() {
        testSupport.setBoolean("hapticFeedbackWidget", false)
        testSupport.setBoolean("buttonSoundApp", false)
        const phone = openSettings({ width: 390, height: 844 })
        verify(testSupport.waitUntilStill(phone.window), "the window came to rest")
        save(phone.window, "settings-phone")
        mouseClick(row(phone, "soundsPicker").button)
        tryVerify(() => row(phone, "soundsPicker").menu.opened)
        verify(testSupport.waitUntilStill(phone.window), "the window came to rest")
        save(phone.window, "settings-phone-menu")
        row(phone, "soundsPicker").menu.close()
        mouseClick(row(phone, "deleteAllHistoryButton"))
        tryVerify(() => phone.view.historySection.confirmation.opened)
        verify(testSupport.waitUntilStill(phone.window), "the window came to rest")
        save(phone.window, "settings-alert")
        findChild(phone.view.historySection.confirmation.footer, "cancelDeleteButton").clicked()
        tryVerify(() => !phone.view.historySection.confirmation.visible)
        // "Report a Bug" where no mail program takes the report.
        testSupport.refuseLinks(true)
        mouseClick(row(phone, "reportBugButton"))
        testSupport.refuseLinks(false)
        const noMail = findChild(phone.view, "noMailAlert")
        tryVerify(() => noMail.opened)
        verify(testSupport.waitUntilStill(phone.window), "the window came to rest")
        save(phone.window, "settings-no-mail")
        phone.window.close()

        const tablet = openSettings({ idiom: "tablet", width: 1024, height: 1366, sharesScreen: false })
        verify(testSupport.waitUntilStill(tablet.window), "the window came to rest")
        save(tablet.window, "settings-tablet")
        mouseClick(row(tablet, "deleteAllHistoryButton"))
        tryVerify(() => tablet.view.historySection.confirmation.opened)
        verify(testSupport.waitUntilStill(tablet.window), "the window came to rest")
        save(tablet.window, "settings-tablet-alert")
    }
}
