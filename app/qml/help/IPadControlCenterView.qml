// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// How to add the controls to a tablet's Control Center; every picture is `pictureWidth` wide.
Column {
    id: page

    property real pictureWidth: 250
    property int systemMajorVersion: 18

    spacing: 20

    WidgetPlacementRow {
        isTablet: true
        systemMajorVersion: page.systemMajorVersion
        kinds: ["controls"]
    }

    ControlCenterSteps { device: "iPad"; pictureWidth: page.pictureWidth }
}
