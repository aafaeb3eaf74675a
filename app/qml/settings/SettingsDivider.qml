// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts

// The line between two rows of a block, from the rows' indent to the block's edge.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Qt.rgba(0.33, 0.33, 0.35, 0.6)
}
