// SPDX-License-Identifier: GPL-3.0-or-later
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
    // What a screen reader says before the text ("Expression 1 + 2").
    property string accessiblePrefix: qsTr("Expression")
    // The line's text for assistive technology, which reads it from here.
    readonly property string text: plainText

    // The whole expression as plain text, worked out on demand.
    function wholePlainText() { return styled.wholePlainText() }

    implicitHeight: metrics.height
    clip: true
    // Read-only text to assistive technology: its Text interface holds the expression and its name changes
    // with it, which a screen reader announces.
    Accessible.role: Accessible.EditableText
    Accessible.readOnly: true
    Accessible.name: accessiblePrefix + " " + plainText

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

    Row {
        id: segments
        objectName: "shownSegments"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter

        Repeater {
            model: fitting.shownSegments
            Text {
                required property var modelData
                text: modelData.text
                color: modelData.color
                font.pixelSize: line.fontSize
                font.weight: line.fontWeight
                textFormat: Text.PlainText
                Accessible.ignored: true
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
        Accessible.ignored: true
        color: line.textColor
        font.pixelSize: line.fontSize
        font.weight: line.fontWeight
    }

    // The fewest characters to leave out of the head so that the ellipsis and the rest fit, worked out in
    // C++ once before each frame however many presses came since the last.
    EquationFit {
        id: fitting
        anchors.fill: parent
        segments: styled.segments
        font: metrics.font
        ellipsisWidth: ellipsis.implicitWidth
    }

    // Inside the line, which clips what lies outside it.
    FocusRing { gap: -4 }
}
