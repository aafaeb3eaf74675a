// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Zentaro.App

// The widget instructions' sheet body: the header, then the tablet's or the phone's pages. The pages are
// made only while the sheet is shown.
ColumnLayout {
    id: instructions

    required property VobrelApp app
    signal closeRequested()

    readonly property Item pages: pagesLoader.item as Item
    // A desktop's page is its welcome at the first start.
    readonly property string title: !app.desktop ? qsTr("Install Widgets")
        : app.welcoming ? qsTr("Welcome to Zentaro") : qsTr("Zentaro on This Desktop")

    spacing: 0

    // Names the page shown (an item, so that a search of the sheet's items finds it).
    Item {
        objectName: "pageTitle"
        visible: false
        readonly property string text: instructions.pages?.pageTitle ?? ""
    }

    LargeTopView {
        text: instructions.title
        onDismiss: instructions.closeRequested()
    }

    Loader {
        id: pagesLoader
        objectName: "instructionPages"
        Layout.fillWidth: true
        Layout.fillHeight: true
        active: instructions.visible
        sourceComponent: instructions.app.desktop ? desktop : instructions.app.isTablet ? tablet : phone
    }

    // The components of this file read its ids, which the linter cannot see: they would have to be bound to
    // the file, and this Qt's Loader refuses to make bound components.
    // qmllint disable unqualified
    Component {
        id: phone
        IPhoneInstructionsView { app: instructions.app }
    }
    Component {
        id: tablet
        IPadInstructionsView { app: instructions.app }
    }
    Component {
        id: desktop
        DesktopInstructionsView { app: instructions.app }
    }
    // qmllint enable unqualified
}
