// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The Control Center steps, shared by the phone and the tablet page: the same texts, the pictures of
// `device` ("iPhone" or "iPad") at `pictureWidth`, and the closing note without a picture.
Column {
    id: steps

    property string device: "iPhone"
    property real pictureWidth: 250

    width: parent ? parent.width : 0
    spacing: 20

    InstructionStep {
        text: qsTr("1. From the Home or Lock Screen, swipe down from the top-right corner to open the Control Center, then tap + button from the top-left corner of the control center.")
        image: steps.device + "-C1"
        pictureWidth: steps.pictureWidth
    }
    InstructionStep { text: qsTr("2. Tap Add a Control."); image: steps.device + "-C2"; pictureWidth: steps.pictureWidth }
    InstructionStep { text: qsTr("3. Go to Zentaro section."); image: steps.device + "-C3"; pictureWidth: steps.pictureWidth }
    InstructionStep {
        text: qsTr("4. Start by adding Display Result and Display Expression widget to the empty control center page. Then, expand the widgets to view the result and expression, followed by adding the rest of the widgets.")
        image: steps.device + "-C4"
        pictureWidth: steps.pictureWidth
    }
    InstructionStep {
        text: qsTr("5. Tap on the empty area to finish. You can perform calculations by tapping the buttons on the control center page and use the Result and Expression widgets to view your calculation result or expression.")
        image: steps.device + "-C5"
        pictureWidth: steps.pictureWidth
    }
    InstructionStep {
        text: qsTr("Note: Due to Control Center widget limitations, the result and expression won't display in real-time. Please tap the Expression and Result widgets to view the input or output.")
    }
}
