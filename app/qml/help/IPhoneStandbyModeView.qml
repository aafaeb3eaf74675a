// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// How to add a widget to StandBy on a phone.
Column {
    id: page

    property int systemMajorVersion: 18

    spacing: 20

    WidgetPlacementRow {
        isTablet: false
        systemMajorVersion: page.systemMajorVersion
        kinds: ["small"]
    }

    InstructionStep { text: qsTr("1. Connect you iPhone to power via MagSafe or Charging cable."); image: "iPhone-S1"; pictureWidth: 250 }
    InstructionStep { text: qsTr("2. Place your iPhone in landscape orientation."); image: "iPhone-S2"; pictureHeight: 200 }
    InstructionStep {
        text: qsTr("3. Touch and hold a widget until the widgets jiggle, then tap the + button in the upper-left corner.")
        image: "iPhone-S3"
        pictureHeight: 200
    }
    InstructionStep { text: qsTr("4. Select Zentaro."); image: "iPhone-S4"; pictureHeight: 200 }
    InstructionStep { text: qsTr("5. Tap Add Widget."); image: "iPhone-S5"; pictureHeight: 200 }
    InstructionStep { text: qsTr("6. Tap Done."); image: "iPhone-S6"; pictureHeight: 200 }
}
