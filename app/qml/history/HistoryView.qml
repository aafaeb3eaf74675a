// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import Zentaro.App

// The finished calculations grouped by day, drawn from the bottom up: the newest day lowest and, inside a
// day, the newest entry lowest, next to the calculator. Older records are read as the list scrolls up.
// The rows reach 20 beyond both sides (so a swiped row slides in from the edge) and inset their content
// by as much again.
Item {
    id: view

    property real rowPadding: 4.5
    property real sectionTopPadding: 31.5
    property real sectionBottomPadding: 6.25
    readonly property alias list: list
    readonly property alias records: records
    property bool firstFrameDrawn: false

    objectName: "historyView"

    Connections {
        target: view.Window.window
        enabled: !view.firstFrameDrawn
        function onFrameSwapped() { view.firstFrameDrawn = true }
    }

    HistoryListModel { id: records }

    ListView {
        id: list

        // Rows move when records come and go, but not while the first rows appear.
        property bool animates: false

        anchors.fill: parent
        anchors.leftMargin: -20
        anchors.rightMargin: -20
        clip: true
        verticalLayoutDirection: ListView.BottomToTop
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        // Rows beyond the shown ones are made ahead for smooth scrolling, but only once the window has drawn
        // its first frame: made before it, they held the window back by a few milliseconds each.
        cacheBuffer: view.firstFrameDrawn ? 600 : 0
        model: records

        delegate: HistoryEntry {
            required property int index
            width: ListView.view.width
            rowPadding: view.rowPadding
            sectionTopPadding: view.sectionTopPadding
            sectionBottomPadding: view.sectionBottomPadding
            onDeleteRequested: (recordId) => records.remove(recordId)
            // The list runs from the bottom up: the row above is the next older record.
            onStepRequested: (direction) => list.focusRecord(index - direction)
        }

        // Gives the record at `index` the focus, scrolled into view; nothing past either end.
        function focusRecord(index) {
            if (index < 0 || index >= count)
                return
            positionViewAtIndex(index, ListView.Contain)
            const entry = itemAtIndex(index) as HistoryEntry
            if (entry)
                entry.display.resultItem.forceActiveFocus(Qt.TabFocusReason)
        }

        // The next page is read while some rows are still left above the topmost one shown.
        function readOlderWhenNear() {
            if (records.count > 0 && indexAt(width / 2, contentY + 1) >= records.count - 30)
                records.loadOlder()
        }
        onContentYChanged: readOlderWhenNear()
        onCountChanged: readOlderWhenNear()
        onHeightChanged: readOlderWhenNear()

        add: Transition {
            enabled: list.animates
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 500; easing.type: Easing.OutCubic }
        }
        displaced: Transition {
            enabled: list.animates
            NumberAnimation { property: "y"; duration: 500; easing.type: Easing.OutCubic }
            NumberAnimation { property: "opacity"; to: 1; duration: 500 }
        }

        Timer {
            running: records.count > 0 && !list.animates
            interval: 300
            onTriggered: list.animates = true
        }
    }
}
