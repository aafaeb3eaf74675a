// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.App

// The "Buttons" block: haptics and sounds, each one of four choices standing for the app's and the
// widgets' flag. The choices shown are read back from the stored flags.
SettingsSection {
    id: section

    required property SettingsModel settings
    property bool hideHaptic: false
    readonly property var names: settings.feedbackChoices
    readonly property var shownNames: names.map(name => settings.choiceText(name))

    headerText: qsTr("Buttons")

    SettingsPicker {
        objectName: "hapticsPicker"
        visible: !section.hideHaptic
        imageName: "hand.tap"
        text: qsTr("Haptics")
        names: section.names
        shownNames: section.shownNames
        selectedName: section.settings.haptics
        onChosen: (name) => section.settings.haptics = name
    }
    SettingsDivider { visible: !section.hideHaptic }
    SettingsPicker {
        objectName: "soundsPicker"
        imageName: "speaker.wave.1"
        text: qsTr("Sounds")
        names: section.names
        shownNames: section.shownNames
        selectedName: section.settings.sounds
        onChosen: (name) => section.settings.sounds = name
    }
}
