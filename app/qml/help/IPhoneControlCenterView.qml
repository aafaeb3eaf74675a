// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// How to add the controls to a phone's Control Center.
Column {
    id: page

    property int systemMajorVersion: 18

    spacing: 20

    WidgetPlacementRow {
        isTablet: false
        systemMajorVersion: page.systemMajorVersion
        kinds: ["controls"]
    }

    ControlCenterSteps { device: "iPhone"; pictureWidth: 250 }
}
