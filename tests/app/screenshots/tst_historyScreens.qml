// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Zentaro.App
import Zentaro.HistoryTesting
import "../quick"

// Pictures of the history list, expanded, swiped and with a row's menu open, for people to look at; they
// land in the build tree.
TestCase {
    id: test
    name: "HistoryScreens"
    when: windowShown

    AppHarness { id: harness; test: test }

    function init() { harness.resetStore() }

    // The list once it shows what the store holds.
    function shownHistory(window, count) {
        const view = harness.child(window, "historyView")
        tryCompare(view.records, "count", count, 5000)
        waitForItemPolished(view.list)
        return view
    }

    function entry(view, id) {
        let found = null
        tryVerify(() => (found = findChild(view.list, "historyEntry " + id)) !== null, 5000, "entry " + id)
        return found
    }

    function swipeLeft(row, distance) {
        const y = row.height / 2
        mousePress(row, row.width - 40, y)
        for (let step = 1; step <= 10; ++step)
            mouseMove(row, row.width - 40 - step * distance / 10, y, 10, Qt.LeftButton)
    }

    function save(window, name) {
        const path = testSupport.screenshotDirectory + "/" + name + ".png"
        verify(testSupport.waitUntilStill(window), "the window came to rest")
        verify(testSupport.saveScreenshot(window, path), path)
    }

    function saveForPictures() {
        HistoryRecords.saveOn("2024-03-05T12:00", "2×2", "4")
        HistoryRecords.save(1, 9, 30, "1,250×12%", "150")
        HistoryRecords.save(1, 12, 0, "1+1", "2")
        HistoryRecords.save(0, 0, 0, "12+3", "15")
        HistoryRecords.save(0, 0, 1, "789×456-12÷4", "359,781")
    }

    function test_screenshots_data() {
        return [
            { tag: "phone-history", idiom: "phone", width: 390, height: 844 },
            { tag: "phone-history-expanded", idiom: "phone", width: 390, height: 844, expand: true },
            { tag: "phone-history-swiped", idiom: "phone", width: 390, height: 844, swipe: true },
            { tag: "phone-history-menu", idiom: "phone", width: 390, height: 844, menu: true },
            { tag: "tablet-landscape-history", idiom: "tablet", width: 1366, height: 1024 },
            { tag: "tablet-landscape-history-menu", idiom: "tablet", width: 1366, height: 1024, menu: true },
        ]
    }

    function test_screenshots(data) {
        saveForPictures()
        const window = harness.start({ idiom: data.idiom, width: data.width, height: data.height, sharesScreen: false })
        shownHistory(window, 5)
        if (data.expand) {
            mouseClick(harness.child(window, "historyButton"))
            tryVerify(() => !window.form.item.calculatorView.visible, 1000, "the calculator has slid away")
        }
        if (data.swipe) {
            const row = findChild(entry(harness.child(window, "historyView"), HistoryRecords.ids()[0]), "historyRow")
            swipeLeft(row, row.width * 0.25)
            mouseRelease(row, row.width * 0.75 - 40, row.height / 2)
        }
        if (data.menu) {
            const older = entry(harness.child(window, "historyView"), HistoryRecords.ids()[1])
            mouseClick(older.display, older.display.width - 40, older.display.height / 2)
            tryVerify(() => older.display.menu.opened)
        }
        save(window, data.tag)
    }
}
