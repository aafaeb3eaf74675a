pragma ComponentBehavior: Bound

import QtQuick
import Zentaro.Keypad

// The styled expression on one line, right-aligned. When it is wider than the line its head is cut at a
// character and an ellipsis stands at the start, so the latest characters stay visible and no part of a
// cut character shows beside the ellipsis.
Item {
    id: line

    property string equation
    property color operatorColor: Accent.operatorColor
    property color textColor: "gray"
    property real fontSize: 25
    property int fontWeight: Font.Medium
    // The plain text of the end the line can show (the whole expression unless it is very long).
    readonly property string plainText: styled.plainText
    // How many characters of the head are left out.
    readonly property int cutCharacters: fitting.cut
    readonly property bool truncated: cutCharacters > 0

    // The whole expression as plain text, worked out on demand.
    function wholePlainText() { return styled.wholePlainText() }

    implicitHeight: metrics.height
    clip: true

    EquationText {
        id: styled
        equation: line.equation
        operatorColor: line.operatorColor
        textColor: line.textColor
    }

    FontMetrics {
        id: metrics
        font.pixelSize: line.fontSize
        font.weight: line.fontWeight
    }

    TextMetrics {
        id: measure
        font: metrics.font
    }

    // The fewest characters to leave out so that the ellipsis and the rest fit: each segment is drawn by a
    // text of its own, which may round its width up by a pixel.
    QtObject {
        id: fitting
        property int cut: 0

        function widthOf(characters) {
            measure.text = characters.join("")
            return measure.advanceWidth
        }

        function refit() {
            const characters = Array.from(styled.plainText)
            if (line.width <= 0 || widthOf(characters) <= line.width) {
                cut = 0
                return
            }
            // A pixel for each segment still shown from a character on: the segments before it are cut away.
            const segmentOf = []
            styled.segments.forEach((segment, index) => {
                for (const character of Array.from(segment.text))
                    segmentOf.push(index)
            })
            const roundingFrom = from => from < segmentOf.length ? styled.segments.length - segmentOf[from] : 0
            const available = line.width - ellipsis.implicitWidth
            let fewest = 1
            let most = characters.length
            while (fewest < most) {
                const middle = Math.floor((fewest + most) / 2)
                if (widthOf(characters.slice(middle)) + roundingFrom(middle) <= available)
                    most = middle
                else
                    fewest = middle + 1
            }
            cut = fewest
        }
    }

    onWidthChanged: fitting.refit()
    Connections {
        target: styled
        function onSegmentsChanged() { fitting.refit() }
    }
    Component.onCompleted: fitting.refit()
    onFontSizeChanged: fitting.refit()
    onFontWeightChanged: fitting.refit()

    // The segments without the characters left out of the head.
    function shownSegments(segments, cut) {
        const shown = []
        let left = cut
        for (const segment of segments) {
            const characters = Array.from(segment.text)
            if (left >= characters.length) {
                left -= characters.length
                continue
            }
            shown.push({ text: characters.slice(left).join(""), color: segment.color })
            left = 0
        }
        return shown
    }

    Row {
        id: segments
        objectName: "shownSegments"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter

        Repeater {
            model: line.shownSegments(styled.segments, line.cutCharacters)
            Text {
                required property var modelData
                text: modelData.text
                color: modelData.color
                font.pixelSize: line.fontSize
                font.weight: line.fontWeight
                textFormat: Text.PlainText
            }
        }
    }

    Text {
        id: ellipsis
        objectName: "ellipsis"
        visible: line.truncated
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: "\u2026"
        color: line.textColor
        font.pixelSize: line.fontSize
        font.weight: line.fontWeight
    }
}
