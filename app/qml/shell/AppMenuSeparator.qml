// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic

// The band between two groups of an AppMenu. A hidden band takes no room.
MenuSeparator {
    height: visible ? implicitHeight : 0
    padding: 0
    topPadding: 0
    bottomPadding: 0
    contentItem: Rectangle {
        implicitHeight: 8
        color: Qt.rgba(0.1, 0.1, 0.11, 1)
    }
}
