// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zentaro.Keypad

// A row with a switch: its symbol and text, the switch at the end tinted accentLight when on.
T.Switch {
    id: toggle

    property bool isOn
    property string imageName
    signal toggledTo(bool on)

    Layout.fillWidth: true
    implicitHeight: 60
    rightPadding: 15
    spacing: 15
    focusPolicy: Qt.TabFocus
    Accessible.onPressAction: toggle.clickedFromAssistiveTechnology()
    Accessible.onToggleAction: toggle.clickedFromAssistiveTechnology()
    FocusRing { gap: -4 }
    checked: isOn
    Accessible.name: text
    onToggled: toggledTo(checked)

    // What a click does, for the accessible press action, which this Qt does not give a switch itself.
    function clickedFromAssistiveTechnology() {
        toggle.toggle()
        toggle.toggled()
    }

    indicator: Rectangle {
        x: toggle.width - width - toggle.rightPadding
        y: (toggle.height - height) / 2
        implicitWidth: 51
        implicitHeight: 31
        radius: height / 2
        color: toggle.checked ? Accent.accentLight : Qt.rgba(0.47, 0.47, 0.5, 0.32)
        Rectangle {
            x: toggle.checked ? parent.width - width - 2 : 2
            y: 2
            width: 27
            height: 27
            radius: width / 2
            color: "white"
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }

    contentItem: RowLayout {
        spacing: 15
        SettingsSymbol { name: toggle.imageName; color: "white" }
        Text {
            text: toggle.text
            color: "white"
            font.pixelSize: 17
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.rightMargin: toggle.indicator.width + toggle.spacing
        }
    }
}
