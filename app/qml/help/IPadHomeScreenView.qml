// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// How to add a widget to a tablet's home screen; every picture is `pictureWidth` wide and the first step
// depends on the system version.
Column {
    id: page

    property real pictureWidth: 250
    property int systemMajorVersion: 18

    spacing: 20

    WidgetPlacementRow {
        isTablet: true
        systemMajorVersion: page.systemMajorVersion
        kinds: ["large"]
    }

    InstructionStep {
        text: page.systemMajorVersion >= 18
            ? qsTr("1. From the Home Screen, touch and hold an empty area until the apps jiggle, then tap the + button in the upper-left corner, followed by the Add Widget button.")
            : qsTr("1. From the Home Screen, touch and hold a widget or an empty area until the apps jiggle, then tap the + button in the upper-left corner.")
        image: page.systemMajorVersion >= 18 ? "iPad-HN1" : "iPad-H1"
        pictureWidth: page.pictureWidth
    }
    InstructionStep { text: qsTr("2. Select Zentaro"); image: "iPad-H2"; pictureWidth: page.pictureWidth }
    InstructionStep { text: qsTr("3. Choose a widget size, then tap Add Widget."); image: "iPad-H3"; pictureWidth: page.pictureWidth }
    InstructionStep { text: qsTr("4. Tap Done"); image: "iPad-H4"; pictureWidth: page.pictureWidth }
}
