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

    // The patch behind the ellipsis fades out over about one character, so a glyph cut at the head vanishes
    // into it instead of showing a sliver.
    Rectangle {
        visible: line.truncated
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: ellipsis.width + metrics.averageCharacterWidth
        height: parent.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: line.background }
            GradientStop { position: ellipsis.width / Math.max(1, ellipsis.width + metrics.averageCharacterWidth); color: line.background }
            GradientStop { position: 1.0; color: Qt.rgba(line.background.r, line.background.g, line.background.b, 0) }
        }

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
