// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// How to add a widget to a phone's home screen; the first step depends on the system version.
Column {
    id: page

    property int systemMajorVersion: 18

    spacing: 20

    WidgetPlacementRow {
        isTablet: false
        systemMajorVersion: page.systemMajorVersion
        kinds: ["small", "large"]
    }

    InstructionStep {
        text: page.systemMajorVersion >= 18
            ? qsTr("1. From the Home Screen, touch and hold an empty area until the apps jiggle, then tap the Edit button in the upper-left corner, followed by the Add Widget button.")
            : qsTr("1. From the Home Screen, touch and hold a widget or an empty area until the apps jiggle, then tap the + button in the upper-left corner.")
        image: page.systemMajorVersion >= 18 ? "iPhone-HN1" : "iPhone-H1"
        pictureWidth: 250
    }
    InstructionStep { text: qsTr("2. Select Zentaro"); image: "iPhone-H2"; pictureWidth: 250 }
    InstructionStep { text: qsTr("3. Choose a widget size, then tap Add Widget."); image: "iPhone-H3"; pictureWidth: 250 }
    InstructionStep { text: qsTr("4. Tap Done."); image: "iPhone-H4"; pictureWidth: 250 }
}
