import QtQuick
import Zentaro.Keypad

// A top-bar button: a system symbol at size 22 in accentLight. A plain item rather than a control, so that
// the first window needs nothing of the controls library.
Item {
    id: button

    property string symbol
    readonly property alias down: area.pressed
    signal clicked()

    implicitWidth: 30
    implicitHeight: 44
    opacity: down ? 0.6 : 1.0
    Accessible.role: Accessible.Button
    Accessible.onPressAction: button.clicked()

    SymbolIcon {
        anchors.fill: parent
        name: button.symbol
        color: Accent.accentLight
        implicitWidth: 26
        implicitHeight: 26
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
