import QtQuick
import Zentaro.Keypad

// The styled expression on one line, right-aligned. When it is wider than the line its head is cut and an
// ellipsis stands at the start, so the latest characters stay visible.
Item {
    id: line

    property string equation
    property color operatorColor: Accent.operatorColor
    property color textColor: "gray"
    property real fontSize: 25
    property int fontWeight: Font.Medium
    property color background: "black"
    readonly property string plainText: styled.plainText
    readonly property bool truncated: segments.width > width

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

    Row {
        id: segments
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter

        Repeater {
            model: styled.segments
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

    Rectangle {
        visible: line.truncated
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: ellipsis.width
        height: parent.height
        color: line.background

        Text {
            id: ellipsis
            text: "\u2026"
            color: line.textColor
            font.pixelSize: line.fontSize
            font.weight: line.fontWeight
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
