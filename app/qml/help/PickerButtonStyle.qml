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
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    opacity: down ? 0.7 : 1.0

    implicitWidth: symbol.implicitWidth + label.spacing + optionText.implicitWidth + leftPadding + rightPadding
    implicitHeight: 13.5 + topPadding + bottomPadding

    contentItem: Item {
        // Flexible space on both sides: the label sits in the middle of whatever width the row gives.
        Row {
            id: label
            anchors.centerIn: parent
            spacing: 6
            HelpSymbol {
                id: symbol
                anchors.verticalCenter: parent.verticalCenter
                name: button.imageName
                color: "white"
                size: 15
            }
            Text {
                id: optionText
                objectName: "optionText"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, button.availableWidth - symbol.width - label.spacing)
                height: 13.5
                verticalAlignment: Text.AlignVCenter
                text: button.text
                color: "white"
                font.pixelSize: 17
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 17 * 0.8
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }

    background: Rectangle {
        objectName: "optionBackground"
        radius: 11
        color: button.isSelected ? Qt.rgba(Accent.accentLight.r, Accent.accentLight.g, Accent.accentLight.b, 0.9)
                                 : Qt.rgba(1, 1, 1, 0.05)
    }
}
