// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.App

// The top bar's two sheets and its alert, made by the bar once the window has drawn its first frame. They
// hand themselves to the bar as they are made.
Item {
    id: sheets

    required property TopView bar

    Component.onCompleted: {
        sheets.bar.settingsSheet = settingsSheet
        sheets.bar.instructionsSheet = instructionsSheet
        sheets.bar.alert = alert
    }

    Sheet {
        id: settingsSheet
        objectName: "settingsSheet"
        title: qsTr("Settings")
        shown: sheets.bar.app.showingSettings
        isTablet: sheets.bar.app.tabletForm
        pageSized: settingsContent.item ? (settingsContent.item as SettingsView).presentationSizing.pageSized : true
        onDismissed: sheets.bar.app.showingSettings = false
        Loader {
            id: settingsContent
            anchors.fill: parent
            active: settingsSheet.used
            // The components of this file read its ids, which the linter cannot see: they would have to be bound to
            // the file, and this Qt's Loader refuses to make bound components.
            // qmllint disable unqualified
            sourceComponent: SettingsView {
                app: sheets.bar.app
                isiPad: sheets.bar.app.isTablet
                onCloseRequested: sheets.bar.app.showingSettings = false
            }
            // qmllint enable unqualified
        }
    }

    Sheet {
        id: instructionsSheet
        objectName: "instructionsSheet"
        title: !sheets.bar.app.desktop ? qsTr("Install Widgets")
            : sheets.bar.app.welcoming ? qsTr("Welcome to Zentaro") : qsTr("Zentaro on This Desktop")
        shown: sheets.bar.app.showingInstructions
        isTablet: sheets.bar.app.tabletForm
        onDismissed: sheets.bar.app.showingInstructions = false
        Loader {
            anchors.fill: parent
            active: instructionsSheet.used
            // qmllint disable unqualified
            sourceComponent: InstructionsView {
                app: sheets.bar.app
                onCloseRequested: sheets.bar.app.showingInstructions = false
            }
            // qmllint enable unqualified
        }
    }

    AppAlert {
        id: alert
        objectName: "featureUnavailableAlert"
        visible: sheets.bar.app.showingAlert
        onClosed: sheets.bar.app.showingAlert = false
        title: qsTr("Feature Unavailable")
        message: qsTr("This feature is available on iOS 18 and above. Please update your device to use the Control Center widget.")
    }
}
