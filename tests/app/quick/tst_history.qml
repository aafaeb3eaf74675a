// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Zentaro.App
import Zentaro.HistoryTesting

// The history list as drawn: days from the bottom up, entries with their separators, deleting by the menu
// and by swiping, following the store, reading older records while scrolling up.
TestCase {
    id: test
    name: "History"
    when: windowShown

    AppHarness { id: harness; test: test }

    function init() { harness.resetStore() }

    function historyView(window) { return harness.child(window, "historyView") }

    // The list once it shows what the store holds.
    function shownHistory(window, count) {
        const view = historyView(window)
        tryCompare(view.records, "count", count, 5000)
        waitForItemPolished(view.list)
        return view
    }

    function entry(view, id) {
        let found = null
        tryVerify(() => (found = findChild(view.list, "historyEntry " + id)) !== null, 5000, "entry " + id)
        return found
    }

    function yIn(item, view) { return item.mapToItem(view, 0, 0).y }

    // Records of three days: two today, one yesterday, one long ago.
    function saveThreeDays() {
        return {
            old: HistoryRecords.saveOn("2024-03-05T12:00", "2×2", "4"),
            yesterday: HistoryRecords.save(1, 12, 0, "1+1", "2"),
            todayOlder: HistoryRecords.save(0, 0, 0, "12+3", "15"),
            todayNewer: HistoryRecords.save(0, 0, 1, "789×456-12÷4", "359,781"),
        }
    }

    function test_threeDaysAreThreeSectionsNewestDayAtTheBottom() {
        const ids = saveThreeDays()
        const window = harness.start()
        const view = shownHistory(window, 4)
        const newer = entry(view, ids.todayNewer), older = entry(view, ids.todayOlder)
        const yesterday = entry(view, ids.yesterday), old = entry(view, ids.old)

        // From the bottom up: today's newest, today's older, yesterday, the old day.
        verify(yIn(newer, view) > yIn(older, view))
        verify(yIn(older, view) > yIn(yesterday, view))
        verify(yIn(yesterday, view) > yIn(old, view))
        verify(newer.y + newer.height <= view.list.height + 1, "the newest entry is at the bottom, in view")

        // Each day's label stands above its oldest entry; the newest entry of a day has none.
        compare(newer.label.visible, false)
        compare(older.label.visible, true)
        compare(older.label.text, "Today")
        compare(yesterday.label.text, "Yesterday")
        compare(old.label.text, "Mar 5, 2024")
        verify(yIn(older.label, view) + older.label.height <= yIn(older.display, view))
        compare(older.label.font.pixelSize, 14)
        compare(older.label.horizontalAlignment, Text.AlignRight)

        // One visible separator: below today's older entry, as wide as its spaced expression.
        compare(newer.separator.opacity, 0)
        compare(yesterday.separator.opacity, 0)
        compare(old.separator.opacity, 0)
        compare(older.separator.opacity, 1)
        const metrics = Qt.createQmlObject('import QtQuick; TextMetrics { font.pixelSize: 17; font.weight: Font.Medium }', test)
        metrics.text = "12 + 3"
        fuzzyCompare(older.separator.width, metrics.advanceWidth, 0.5)
        verify(yIn(older.separator, view) > yIn(older.display, view) + older.display.height - 1)
        verify(yIn(older.separator, view) < yIn(newer.display, view))

        // The entries are the calculator's display in history mode.
        compare(newer.display.isHistory, true)
        compare(newer.display.result, "359,781")
        compare(newer.display.equationText, "789 × 456 - 12 ÷ 4")
        compare(newer.display.resultFontSize, 20)
        compare(newer.display.equationFontSize, 17)
    }

    function test_theMenuOffersInsertAndDeleteAndDeletes() {
        const ids = saveThreeDays()
        const window = harness.start()
        const view = shownHistory(window, 4)
        const older = entry(view, ids.todayOlder)
        mouseClick(older.display)
        tryVerify(() => older.display.menu.opened)
        compare(harness.visibleMenuTexts(older.display.menu),
                ["Copy Result", "Copy Expression", "divider", "Insert Result", "Insert Expression", "divider", "Delete"])
        compare(harness.visibleMenuSymbols(older.display.menu),
                ["doc.on.doc", "doc.on.doc", "divider", "doc.badge.plus", "doc.badge.plus", "divider", "xmark.circle.fill"])
        verify(older.display.menu.itemAt(7).destructive, "Delete is the destructive entry")
        older.display.menu.itemAt(7).triggered()
        tryCompare(view.records, "count", 3, 5000)
        compare(HistoryRecords.ids(), [ids.todayNewer, ids.yesterday, ids.old])
        // Today's remaining record now carries the day's label and no separator.
        const newer = entry(view, ids.todayNewer)
        tryCompare(newer.label, "visible", true)
        compare(newer.label.text, "Today")
        compare(newer.separator.opacity, 0)
    }

    function test_insertResultAndInsertExpressionPressTheStoredTexts() {
        const ids = saveThreeDays()
        const window = harness.start()
        const view = shownHistory(window, 4)
        const older = entry(view, ids.todayOlder)
        mouseClick(older.display)
        tryVerify(() => older.display.menu.opened)
        // Choosing an entry closes the menu, which keeps the calculator from taps while it is open.
        mouseClick(older.display.menu.itemAt(4))
        tryVerify(() => !older.display.menu.visible)
        tryCompare(window.calculator, "equation", "15", 5000)
        harness.click(window, ["+"])
        mouseClick(older.display)
        tryVerify(() => older.display.menu.opened)
        mouseClick(older.display.menu.itemAt(5))
        tryCompare(window.calculator, "equation", "15+12+3", 5000)
        compare(view.records.count, 4, "inserting records nothing")
    }

    function swipeLeft(row, distance) {
        const y = row.height / 2
        mousePress(row, row.width - 40, y)
        for (let step = 1; step <= 10; ++step)
            mouseMove(row, row.width - 40 - step * distance / 10, y, 10, Qt.LeftButton)
    }

    function test_swipingAnEntryLeftDeletesIt() {
        const ids = saveThreeDays()
        const window = harness.start()
        const view = shownHistory(window, 4)
        const newer = entry(view, ids.todayNewer)
        const row = findChild(newer, "historyRow")
        verify(row)

        // A little way: it springs back.
        swipeLeft(row, 20)
        mouseRelease(row, row.width - 60, row.height / 2)
        tryCompare(newer, "swipeOffset", 0, 3000)
        // Further: the delete action stays open; a tap on the entry closes it again, opening no menu.
        swipeLeft(row, row.width * 0.2)
        mouseRelease(row, row.width - 40 - row.width * 0.2, row.height / 2)
        tryCompare(newer, "swipeOffset", 74, 3000)
        mouseClick(row, 60, row.height / 2)
        tryCompare(newer, "swipeOffset", 0, 3000)
        verify(!newer.display.menu || !newer.display.menu.opened, "no menu opened")
        compare(view.records.count, 4)

        // Past half way, letting go deletes it.
        swipeLeft(row, row.width * 0.8)
        verify(newer.swipeOffset > row.width / 2, "the entry follows the finger")
        mouseRelease(row, row.width - 40 - row.width * 0.8, row.height / 2)
        tryCompare(view.records, "count", 3, 5000)
        compare(HistoryRecords.ids(), [ids.todayOlder, ids.yesterday, ids.old])
        const older = entry(view, ids.todayOlder)
        tryCompare(older.separator, "opacity", 0)

        // The open action deletes when tapped.
        const olderRow = findChild(older, "historyRow")
        // Once it has moved down to the bottom, where the deleted one was.
        tryVerify(() => Math.abs(yIn(olderRow, view) + olderRow.height + older.separator.height - view.height) < 0.5,
                  3000, "the row moved down")
        swipeLeft(olderRow, olderRow.width * 0.2)
        mouseRelease(olderRow, olderRow.width - 40 - olderRow.width * 0.2, olderRow.height / 2)
        tryCompare(older, "swipeOffset", 74, 3000)
        mouseClick(olderRow, olderRow.width - 30, olderRow.height / 2)
        tryCompare(view.records, "count", 2, 5000)
        compare(HistoryRecords.ids(), [ids.yesterday, ids.old])
    }

    function test_aCalculationFinishedElsewhereAppears() {
        HistoryRecords.save(1, 12, 0, "1+1", "2")
        const window = harness.start()
        const view = shownHistory(window, 1)
        compare(testSupport.zentaro(["press", "1", "+", "2", "="]), "3\t3\n")
        tryCompare(view.records, "count", 2, 5000)
        const newest = entry(view, HistoryRecords.ids()[0])
        compare(newest.display.result, "3")
        compare(newest.label.text, "Today")
        // And one finished in this window, at the bottom.
        harness.click(window, ["×", "4", "="])
        tryCompare(view.records, "count", 3, 5000)
        const latest = entry(view, HistoryRecords.ids()[0])
        compare(latest.display.equationText, "3 × 4")
        verify(yIn(latest, view) > yIn(newest, view))
    }

    function test_theListIsEmptyAfterAllHistoryIsDeleted() {
        saveThreeDays()
        HistoryRecords.saveMany(300)
        const window = harness.start()
        const view = shownHistory(window, 100)
        HistoryRecords.removeAll()
        tryCompare(view.records, "count", 0, 5000)
        tryCompare(view.list, "count", 0)
        waitForItemPolished(view.list)
        compare(findChild(view.list, "historyEntry " + 1), null)
    }

    // The first frame makes only the rows it shows; those above them, for smooth scrolling, come after it.
    function test_rowsAboveTheShownOnesAreMadeAheadOnceTheWindowIsDrawn() {
        HistoryRecords.saveMany(30)
        const window = harness.start()
        const view = shownHistory(window, 30)
        const madeAbove = () => {
            const rows = view.list.contentItem.children
            for (let i = 0; i < rows.length; ++i) {
                const row = rows[i]
                if (row.visible && row.objectName.startsWith("historyEntry ")
                        && row.mapToItem(view.list, 0, 0).y + row.height < 0)
                    return true
            }
            return false
        }
        tryVerify(madeAbove, 5000, "a row above the list's area is made")
    }

    function test_olderRecordsAreReadWhileScrollingUp() {
        HistoryRecords.saveMany(500)
        const window = harness.start()
        const view = shownHistory(window, 100)
        compare(view.list.verticalLayoutDirection, ListView.BottomToTop)
        // Dragging down over the entries scrolls to older ones; the swipe leaves vertical drags alone.
        const startY = view.list.contentY
        const x = view.list.width / 2
        mousePress(view.list, x, 40)
        for (let step = 1; step <= 10; ++step)
            mouseMove(view.list, x, 40 + step * 25, 10, Qt.LeftButton)
        mouseRelease(view.list, x, 290)
        tryVerify(() => view.list.contentY < startY - 100, 3000, "the list scrolled")
        tryVerify(() => {
            view.list.positionViewAtEnd()
            return view.records.count === 500
        }, 15000, "every page was read")
        const ids = HistoryRecords.ids()
        const oldest = entry(view, ids[ids.length - 1])
        compare(oldest.display.equationText, "0 × 2")
        verify(oldest.label.visible, "the oldest day's label")
    }

    function test_turningSaveHistoryOffCollapsesTheExpandedHistory_data() {
        return [
            { tag: "phone", idiom: "phone", width: 390, height: 844 },
            { tag: "tablet portrait", idiom: "tablet", width: 1024, height: 1366 },
        ]
    }

    function test_turningSaveHistoryOffCollapsesTheExpandedHistory(data) {
        const window = harness.start({ idiom: data.idiom, width: data.width, height: data.height, sharesScreen: false })
        const form = window.form.item
        mouseClick(harness.child(window, "historyButton"))
        verify(form.expandingHistory)
        testSupport.setBoolean("saveHistory", false)
        tryVerify(() => !form.expandingHistory, 5000)
    }

    // The launcher's "History": the history opens over the calculator, or stays beside it where it is shown.
    function test_theHistoryLinkShowsTheHistory_data() {
        return [
            { tag: "phone", idiom: "phone", width: 390, height: 844, expands: true },
            { tag: "tablet portrait", idiom: "tablet", width: 1024, height: 1366, expands: true },
            { tag: "tablet side by side", idiom: "tablet", width: 1366, height: 1024, expands: false },
        ]
    }

    function test_theHistoryLinkShowsTheHistory(data) {
        const window = harness.start({ idiom: data.idiom, width: data.width, height: data.height, sharesScreen: false })
        const form = window.form.item
        verify(!form.expandingHistory)
        window.openLink("vobrel://history")
        // The link is routed at once, as the window receives it.
        compare(form.expandingHistory, data.expands)
        if (!data.expands)
            verify(form.sideBySide)
    }
}
