import QtQuick
import QtQuick.Templates as T
import Zentaro.Keypad

// A top-bar button: a system symbol at size 22 in accentLight.
T.AbstractButton {
    id: button

    property string symbol

    implicitWidth: 30
    implicitHeight: 44
    focusPolicy: Qt.NoFocus
    opacity: down ? 0.6 : 1.0
    Accessible.role: Accessible.Button

    contentItem: SymbolIcon {
        name: button.symbol
        color: Accent.accentLight
        implicitWidth: 26
        implicitHeight: 26
    }
}
