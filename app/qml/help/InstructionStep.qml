// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// One step of an instruction page: its text, then its picture framed to `pictureWidth` (or
// `pictureHeight`) and centred, scaled down when the page is narrower. A step without `image` is text only.
// (A column, not a layout: the wrapped text's height follows the width the page gives.)
Column {
    id: step

    property string text
    property string image
    property real pictureWidth: 0
    property real pictureHeight: 0

    readonly property alias picture: picture

    objectName: "instructionStep"
    width: parent ? parent.width : 0
    spacing: 12

    StepText {
        objectName: "stepText"
        width: step.width
        text: step.text
    }

    InstructionPicture {
        id: picture
        objectName: "stepPicture"
        visible: step.image !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, step.width)
        height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
        name: step.image
        frameWidth: step.pictureWidth
        frameHeight: step.pictureHeight
    }
}
