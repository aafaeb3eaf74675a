import QtQuick
import Zentaro.App

// The "Buttons" block: haptics and sounds, each one of four choices standing for the app's and the
// widgets' flag. The choices shown are read back from the stored flags.
SettingsSection {
    id: section

    required property SettingsModel settings
    property bool hideHaptic: false
    readonly property var names: settings.feedbackChoices

    headerText: "Buttons"

    SettingsPicker {
        objectName: "hapticsPicker"
        visible: !section.hideHaptic
        imageName: "hand.tap"
        text: "Haptics"
        names: section.names
        selectedName: section.settings.haptics
        onChosen: (name) => section.settings.haptics = name
    }
    SettingsDivider { visible: !section.hideHaptic }
    SettingsPicker {
        objectName: "soundsPicker"
        imageName: "speaker.wave.1"
        text: "Sounds"
        names: section.names
        selectedName: section.settings.sounds
        onChosen: (name) => section.settings.sounds = name
    }
}
