// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Window
import Zentaro.App
import Zentaro.Keypad

// One record of the history list, top to bottom: its day's label when it is the day's oldest record, the
// entry (the calculator's display in history mode, swiped left to delete), and the separator line below the
// entry, as wide as its expression and invisible under the newest record of a day.
Column {
    id: entry

    required property var recordId
    required property string equation
    required property string result
    required property string dayLabel
    required property bool isNewestOfDay
    property real rowPadding: 4.5
    property real sectionTopPadding: 31.5
    property real sectionBottomPadding: 6.25
    // Left and right of the label, the entry and the line.
    property real inset: 20
    readonly property alias display: display
    // How far the entry is swiped left.
    readonly property alias swipeOffset: row.offset
    readonly property alias label: label
    readonly property alias separator: separatorLine

    signal deleteRequested(var recordId)
    // Up (-1) or Down (+1) was typed on this record.
    signal stepRequested(int direction)

    objectName: "historyEntry " + recordId

    // A reused row may come back in the middle of the list's fade-in, or swiped.
    ListView.onReused: {
        opacity = 1
        settling.stop()
        row.offset = 0
    }

    Text {
        id: label
        objectName: "dayLabel"
        visible: entry.dayLabel !== ""
        width: entry.width
        leftPadding: entry.inset
        rightPadding: entry.inset
        topPadding: entry.sectionTopPadding
        bottomPadding: entry.sectionBottomPadding
        text: entry.dayLabel
        horizontalAlignment: Text.AlignRight
        color: "gray"
        font.pixelSize: 14
        font.weight: Font.Medium
        elide: Text.ElideRight
        textFormat: Text.PlainText
        Accessible.role: Accessible.Heading
        Accessible.name: text
        // An entry without a day's heading has none for a screen reader either.
        Accessible.ignored: !visible
    }

    // The entry: swiped left it shows the delete action behind it; let go past half its width, the record
    // is deleted, short of that the action stays open (tap it to delete, tap the entry to close it).
    Item {
        id: row
        objectName: "historyRow"
        width: entry.width
        implicitHeight: display.implicitHeight + 2 * entry.rowPadding
        height: implicitHeight

        // How far the entry is moved left, 0 when closed.
        property real offset: 0
        readonly property real actionWidth: 74
        property real offsetAtPress: 0

        function settle(target) {
            settling.to = target
            settling.restart()
        }

        // The delete action behind the entry, made when the entry is first moved: rows are made by the dozen
        // as the list scrolls, and few of them are ever swiped.
        Loader {
            anchors.fill: parent
            active: row.offset > 0
            // The component reads this file's ids, which the linter cannot see: it would have to be bound to
            // the file, and this Qt's Loader refuses to make bound components.
            // qmllint disable unqualified
            sourceComponent: Rectangle {
                objectName: "deleteAction"
                anchors.fill: parent
                color: "#ff3b30"

                Item {
                    width: 26
                    height: 26
                    anchors.right: parent.right
                    anchors.rightMargin: Math.max(entry.inset, (Math.min(row.offset, row.actionWidth) - width) / 2)
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Delete")
                    Accessible.onPressAction: row.settle(row.width)

                    // "xmark.circle": the x in a ring.
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: "transparent"
                        border.color: "white"
                        border.width: 2
                    }
                    SymbolIcon {
                        anchors.centerIn: parent
                        width: 12
                        height: 12
                        name: "xmark"
                        color: "white"
                    }
                }
                // Only the part the entry has uncovered takes taps.
                Item {
                    anchors.right: parent.right
                    width: row.offset
                    height: parent.height
                    TapHandler { onTapped: row.settle(row.width) }
                }
            }
            // qmllint enable unqualified
        }

        Rectangle {
            id: face
            x: -row.offset
            width: row.width
            height: row.height
            color: "black"

            CalculatorDisplayView {
                id: display
                anchors.fill: parent
                anchors.leftMargin: entry.inset
                anchors.rightMargin: entry.inset
                anchors.topMargin: entry.rowPadding
                anchors.bottomMargin: entry.rowPadding
                enabled: row.offset === 0
                result: entry.result
                equation: entry.equation
                resultFontSize: 20
                equationFontSize: 17
                spacing: 15
                isHistory: true
                onDeleteChosen: entry.deleteRequested(entry.recordId)
                onStepRequested: (direction) => entry.stepRequested(direction)
            }
            TapHandler {
                enabled: row.offset > 0
                onTapped: row.settle(0)
            }
        }

        DragHandler {
            id: swipe
            target: null
            xAxis.enabled: true
            yAxis.enabled: false
            onActiveChanged: {
                if (active) {
                    settling.stop()
                    row.offsetAtPress = row.offset
                } else if (row.offset > row.width / 2) {
                    row.settle(row.width)
                } else {
                    row.settle(row.offset > row.actionWidth / 2 ? row.actionWidth : 0)
                }
            }
            onTranslationChanged: if (active) row.offset = Math.max(0, Math.min(row.width, row.offsetAtPress - translation.x))
        }

        NumberAnimation {
            id: settling
            target: row
            property: "offset"
            duration: 250
            easing.type: Easing.OutCubic
            onFinished: if (row.offset >= row.width) entry.deleteRequested(entry.recordId)
        }
    }

    Item {
        id: separator
        width: entry.width
        height: entry.isNewestOfDay ? separatorLine.height : separatorLine.height + 22

        TextMetrics {
            id: spacedExpression
            font.pixelSize: 17
            font.weight: Font.Medium
            text: display.equationText
        }

        Rectangle {
            id: separatorLine
            objectName: "separatorLine"
            anchors.right: parent.right
            anchors.rightMargin: entry.inset
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(spacedExpression.advanceWidth, Math.max(0, entry.width - 2 * entry.inset))
            // A hairline: one device pixel.
            height: 1 / Math.max(1, Screen.devicePixelRatio)
            color: Qt.rgba(0.33, 0.33, 0.35, 0.6)
            opacity: entry.isNewestOfDay ? 0 : 1
        }
    }
}
