// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Zentaro.App

// The bar above every calculator form: settings, history and help buttons, the two sheets and the alert.
Item {
    id: bar

    required property VobrelApp app
    // The history button is drawn while this is true.
    property bool hidingHistoryButton: true
    // The two sheets and the alert, made once the window has drawn its first frame or as soon as one of them
    // is to be shown: they are the bar's only parts that need the controls library, which takes a while to
    // load. Null until then.
    property var settingsSheet: null
    property var instructionsSheet: null
    property var alert: null
    property bool firstFrameDrawn: false
    signal historyToggled()

    implicitHeight: 44
    Layout.fillWidth: true

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 30

        SymbolButton {
            objectName: "settingsButton"
            symbol: "gearshape"
            Accessible.name: qsTr("Settings")
            onClicked: bar.app.showingSettings = !bar.app.showingSettings
        }
        SymbolButton {
            objectName: "historyButton"
            visible: bar.hidingHistoryButton
            symbol: "clock"
            Accessible.name: qsTr("History")
            onClicked: bar.historyToggled()
        }
        Item {
            Layout.fillWidth: true
            Layout.maximumHeight: 44
        }
        SymbolButton {
            objectName: "helpButton"
            symbol: "questionmark.circle"
            Accessible.name: qsTr("Help")
            onClicked: bar.app.showHelp()
        }
    }

    Connections {
        target: bar.Window.window
        enabled: !bar.firstFrameDrawn
        function onFrameSwapped() { bar.firstFrameDrawn = true }
    }

    Loader {
        active: bar.firstFrameDrawn || bar.app.showingSettings || bar.app.showingInstructions || bar.app.showingAlert
        // By address, so that the sheets' files are read only when they are made.
        Component.onCompleted: setSource(Qt.resolvedUrl("TopViewSheets.qml"), { bar: bar })
    }
}
