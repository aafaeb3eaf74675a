// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// A sheet over the window, on the grey of white level 0.05: the whole window on phones, a page in the middle
// of the dimmed calculator on tablets. Opened and closed through `shown`; closing it by hand says `dismissed`.
// A dialog without a drawn header: its title is the name assistive technology reads.
T.Dialog {
    id: sheet

    property bool shown: false
    // True from the first time the sheet is shown: its content is made then, not when the window starts.
    property bool used: shown
    property bool isTablet: false
    // Whether the sheet is page-sized on tablets; otherwise it takes the platform's smaller default size.
    property bool pageSized: true
    signal dismissed()

    parent: T.Overlay.overlay
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    width: parent ? (isTablet ? Math.min(parent.width - 80, pageSized ? 700 : 540) : parent.width) : 0
    height: parent ? (isTablet ? Math.min(parent.height - 80, pageSized ? 900 : 620) : parent.height) : 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (isTablet ? (parent.height - height) / 2 : parent.height - height) : 0

    onShownChanged: {
        if (shown)
            used = true
        shown ? open() : close()
    }
    Component.onCompleted: if (shown) open()
    onClosed: if (shown) dismissed()

    background: Rectangle {
        color: Qt.rgba(0.05, 0.05, 0.05, 1.0)
        radius: sheet.isTablet ? 12 : 0
    }
    // Dark enough that the calculator's orange stays in the background.
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.72) }
}
