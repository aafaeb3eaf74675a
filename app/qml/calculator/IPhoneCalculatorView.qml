// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Zentaro.App

// The phone form: the top bar, the history list and, unless the history is expanded, the calculator.
Item {
    id: phone

    required property VobrelApp app
    required property CalculatorModel calculator
    // The height the size table is chosen by.
    property real screenHeight: height
    property bool saveHistory: app.saveHistory
    property bool expandingHistory: false
    readonly property alias topView: topView
    readonly property alias calculatorView: calculatorView

    // With history saving off there is no button to collapse it again.
    onSaveHistoryChanged: if (!saveHistory) expandingHistory = false
    // A link asked for the history (the launcher's "History"); beside the calculator it is shown already.
    Connections {
        target: phone.app
        function onHistoryRequested() { if (phone.saveHistory) phone.expandingHistory = true }
    }

    CalculatorSizes {
        id: sizes
        tablet: false
        screenHeight: phone.screenHeight
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TopView {
            id: topView
            app: phone.app
            hidingHistoryButton: phone.saveHistory
            onHistoryToggled: phone.expandingHistory = !phone.expandingHistory
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.bottomMargin: 20
            Layout.topMargin: 17
            spacing: 10

            HistoryView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                rowPadding: 4.5
                sectionTopPadding: 31.5
                sectionBottomPadding: 6.25
            }

            // The calculator slides away below the history and comes back in an ease-in-out of 0.25 s.
            Item {
                property real shownPart: phone.expandingHistory ? 0 : 1
                Behavior on shownPart { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
                Layout.fillWidth: true
                Layout.preferredHeight: calculatorView.implicitHeight * shownPart
                visible: shownPart > 0
                clip: true

                CalculatorView {
                    id: calculatorView
                    anchors.top: parent.top
                    width: parent.width
                    height: implicitHeight
                    calculator: phone.calculator
                    displaySpacing: sizes.displaySpacing
                    // A window shorter than the table's screen (a large text scale) shrinks the keys to fit.
                    buttonHeight: Math.max(20, Math.min(sizes.buttonHeight,
                        (phone.height - topView.implicitHeight - 37 - heightBesideKeys) / 5))
                    buttonCornerRadius: sizes.buttonCornerRadius
                    buttonFontSize: sizes.buttonFontSize
                    resultFontSize: sizes.resultFontSize
                }
            }
        }
    }
}
