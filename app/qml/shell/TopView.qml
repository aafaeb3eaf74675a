import QtQuick
import QtQuick.Layouts
import Zentaro.App

// The bar above every calculator form: settings, history and help buttons, the two sheets and the alert.
Item {
    id: bar

    required property VobrelApp app
    // The history button is drawn while this is true.
    property bool hidingHistoryButton: true
    readonly property alias settingsSheet: settingsSheet
    readonly property alias instructionsSheet: instructionsSheet
    readonly property alias alert: alert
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
            Accessible.name: "Settings"
            onClicked: bar.app.showingSettings = !bar.app.showingSettings
        }
        SymbolButton {
            objectName: "historyButton"
            visible: bar.hidingHistoryButton
            symbol: "clock"
            Accessible.name: "History"
            onClicked: bar.historyToggled()
        }
        Item {
            Layout.fillWidth: true
            Layout.maximumHeight: 44
        }
        SymbolButton {
            objectName: "helpButton"
            symbol: "questionmark.circle"
            Accessible.name: "Help"
            onClicked: bar.app.showHelp()
        }
    }

    Sheet {
        id: settingsSheet
        objectName: "settingsSheet"
        shown: bar.app.showingSettings
        isTablet: bar.app.tabletForm
        pageSized: settingsContent.item ? (settingsContent.item as SettingsView).presentationSizing.pageSized : true
        onDismissed: bar.app.showingSettings = false
        Loader {
            id: settingsContent
            anchors.fill: parent
            active: settingsSheet.used
            // The components of this file read its ids, which the linter cannot see: they would have to be bound to
            // the file, and this Qt's Loader refuses to make bound components.
            // qmllint disable unqualified
            sourceComponent: SettingsView {
                app: bar.app
                isiPad: bar.app.isTablet
                onCloseRequested: bar.app.showingSettings = false
            }
            // qmllint enable unqualified
        }
    }

    Sheet {
        id: instructionsSheet
        objectName: "instructionsSheet"
        shown: bar.app.showingInstructions
        isTablet: bar.app.tabletForm
        onDismissed: bar.app.showingInstructions = false
        Loader {
            anchors.fill: parent
            active: instructionsSheet.used
            // qmllint disable unqualified
            sourceComponent: InstructionsView {
                app: bar.app
                onCloseRequested: bar.app.showingInstructions = false
            }
            // qmllint enable unqualified
        }
    }

    AppAlert {
        id: alert
        objectName: "featureUnavailableAlert"
        visible: bar.app.showingAlert
        onClosed: bar.app.showingAlert = false
        title: "Feature Unavailable"
        message: "This feature is available on iOS 18 and above. Please update your device to use the Control Center widget."
    }
}
