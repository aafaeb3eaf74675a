// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T
import Zentaro.Keypad

// One option of the instructions' page switcher: its label on accentLight at 0.9 when selected or on white
// at 0.05 when not, dimmed to 0.7 while pressed, in a rounded rectangle of radius 11. Never animated.
T.AbstractButton {
    id: button

    property bool isSelected: false
    property string imageName

    // The platform's default padding on all edges.
    padding: 16
    focusPolicy: Qt.TabFocus
    Accessible.onPressAction: button.clicked()
    FocusRing { cornerRadius: 11 }
    Accessible.role: Accessible.Button
    Accessible.name: text
    opacity: down ? 0.7 : 1.0

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 13.5 + topPadding + bottomPadding

    contentItem: PickerButtonLabel {
        text: button.text
        imageName: button.imageName
    }

    background: Rectangle {
        objectName: "optionBackground"
        radius: 11
        color: button.isSelected ? Qt.rgba(Accent.accentLight.r, Accent.accentLight.g, Accent.accentLight.b, 0.9)
                                 : Qt.rgba(1, 1, 1, 0.05)
    }
}
