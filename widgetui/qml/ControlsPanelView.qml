// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zentaro.Keypad
import Zentaro.Widgets

// The controls panel: the two display controls, then the twenty key controls in keypad order. Key controls
// are toggles that are never shown on; the display controls are buttons, active while the panel is shown,
// so their action labels carry the current result and expression.
Item {
    id: panel

    property bool shown: true
    readonly property alias model: panelModel

    // The arrow keys move the focus within a grid of controls and stop at its edges.
    function moveFocus(repeater, columns, index, byColumns, byRows) {
        const column = index % columns + byColumns
        const next = index + byColumns + byRows * columns
        if (column >= 0 && column < columns && next >= 0 && next < repeater.count)
            repeater.itemAt(next).forceActiveFocus(Qt.TabFocusReason)
    }

    implicitWidth: 4 * 68 + 3 * 14 + 2 * 16
    implicitHeight: column.implicitHeight + 32

    ControlsPanelModel {
        id: panelModel
        active: panel.shown
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            spacing: 14

            // A fixed count, so that a new drawing of the labels does not make the controls anew.
            Repeater {
                id: displayRepeater
                model: 2

                PlainButton {
                    id: display
                    required property int index
                    readonly property var modelData: panelModel.displayControls[index]

                    objectName: "control " + modelData.kind
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 68
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.displayName
                    focusRingRadius: 34
                    onClicked: panelModel.touchDisplayControl(index)
                    onMoveRequested: (columns, rows) => panel.moveFocus(displayRepeater, 2, index, columns, rows)

                    background: Rectangle {
                        radius: 34
                        color: Qt.rgba(1, 1, 1, display.down ? 0.25 : 0.15)
                    }
                    contentItem: RowLayout {
                        spacing: 8
                        ControlSymbol {
                            name: display.modelData.icon
                            color: Accent.accentLight
                            Layout.leftMargin: 8
                            Layout.preferredWidth: 34
                            Layout.preferredHeight: 34
                        }
                        ColumnLayout {
                            spacing: 0
                            Layout.fillWidth: true
                            Text {
                                text: display.modelData.label
                                color: "white"
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                                elide: Text.ElideRight
                                Layout.fillWidth: true
                            }
                            Text {
                                objectName: "actionLabel"
                                visible: display.modelData.hasActionLabel
                                text: display.modelData.actionLabel
                                color: Qt.rgba(1, 1, 1, 0.7)
                                font.pixelSize: 13
                                elide: Text.ElideLeft
                                maximumLineCount: 1
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                            }
                        }
                    }
                }
            }
        }

        GridLayout {
            Layout.alignment: Qt.AlignHCenter
            columns: 4
            rowSpacing: 14
            columnSpacing: 14

            Repeater {
                id: keyRepeater
                model: panelModel.keyControls

                PlainButton {
                    id: control
                    required property var modelData
                    required property int index

                    objectName: "control " + modelData.name
                    Layout.preferredWidth: 68
                    Layout.preferredHeight: 68
                    Accessible.role: Accessible.CheckBox
                    Accessible.checkable: true
                    Accessible.checked: false
                    Accessible.name: modelData.title
                    focusRingRadius: 34
                    onClicked: panelModel.switchKeyControl(index)
                    onMoveRequested: (columns, rows) => panel.moveFocus(keyRepeater, 4, index, columns, rows)

                    background: Rectangle {
                        radius: width / 2
                        color: Qt.rgba(1, 1, 1, control.down ? 0.28 : 0.15)
                    }
                    contentItem: Item {
                        ControlSymbol {
                            anchors.centerIn: parent
                            width: 36
                            height: 36
                            name: control.modelData.icon
                            color: "white"
                        }
                    }
                }
            }
        }
    }
}
