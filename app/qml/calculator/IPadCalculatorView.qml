// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Zentaro.App

// The tablet form: history beside the calculator when the window is landscape and wide enough for both,
// above it otherwise.
Item {
    id: tablet

    required property VobrelApp app
    required property CalculatorModel calculator
    property bool sharesScreen: false
    property bool screenIsWiderThanTall: false
    property bool saveHistory: app.saveHistory
    property bool expandingHistory: false
    readonly property alias topView: topView
    // The calculator of the layout shown, which its layout hands over when it is made.
    property CalculatorView calculatorView: null
    readonly property bool sideBySide: sizes.isSideBySide(width, height)
    readonly property alias sizes: sizes

    onSaveHistoryChanged: if (!saveHistory) expandingHistory = false
    // A link asked for the history (the launcher's "History"); beside the calculator it is shown already.
    Connections {
        target: tablet.app
        function onHistoryRequested() { if (tablet.saveHistory && !tablet.sideBySide) tablet.expandingHistory = true }
    }

    CalculatorSizes {
        id: sizes
        tablet: true
        sideBySide: tablet.sideBySide
        screenHeight: tablet.height
        availableHeight: tablet.height
        sharesScreen: tablet.sharesScreen
        screenIsWiderThanTall: tablet.screenIsWiderThanTall
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TopView {
            id: topView
            app: tablet.app
            hidingHistoryButton: !tablet.sideBySide
            onHistoryToggled: tablet.expandingHistory = !tablet.expandingHistory
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: tablet.sideBySide ? sideBySideLayout : portraitLayout
        }
    }

    // The components of this file read its ids, which the linter cannot see: they would have to be bound to
    // the file, and this Qt's Loader refuses to make bound components.
    // qmllint disable unqualified
    Component {
        id: portraitLayout
        ColumnLayout {
            spacing: 10
            HistoryView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.topMargin: 20
                rowPadding: 15
                sectionTopPadding: 36
                sectionBottomPadding: 11.25
            }
            // The calculator slides away below the history and comes back in an ease-in-out of 0.25 s.
            Item {
                property real shownPart: tablet.expandingHistory ? 0 : 1
                Behavior on shownPart { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.bottomMargin: 20 * shownPart
                Layout.preferredHeight: calculatorView.implicitHeight * shownPart
                visible: shownPart > 0
                clip: true

                CalculatorView {
                    id: calculatorView
                    Component.onCompleted: tablet.calculatorView = calculatorView
                    anchors.top: parent.top
                    width: parent.width
                    height: implicitHeight
                    calculator: tablet.calculator
                    displaySpacing: sizes.displaySpacing
                    buttonHeight: sizes.buttonHeight
                    buttonCornerRadius: sizes.buttonCornerRadius
                    buttonFontSize: sizes.buttonFontSize
                    resultFontSize: sizes.resultFontSize
                }
            }
        }
    }

    Component {
        id: sideBySideLayout
        RowLayout {
            spacing: 50
            RowLayout {
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.margins: 20
                Layout.rightMargin: 0
                spacing: 40
                HistoryView {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    rowPadding: 15
                    sectionTopPadding: 36
                    sectionBottomPadding: 11.25
                }
                Rectangle {
                    Layout.fillHeight: true
                    implicitWidth: 1
                    color: Qt.rgba(1, 1, 1, 0.15)
                }
            }
            ColumnLayout {
                Layout.fillHeight: true
                Layout.margins: 20
                Layout.leftMargin: 0
                Layout.preferredWidth: Math.max(0, tablet.height - 40)
                Layout.maximumWidth: Math.max(0, tablet.height - 40)
                spacing: 10
                Item { Layout.fillHeight: true }
                CalculatorView {
                    id: sideCalculatorView
                    Component.onCompleted: tablet.calculatorView = sideCalculatorView
                    calculator: tablet.calculator
                    displaySpacing: sizes.displaySpacing
                    buttonHeight: sizes.buttonHeight
                    buttonCornerRadius: sizes.buttonCornerRadius
                    buttonFontSize: sizes.buttonFontSize
                    resultFontSize: sizes.resultFontSize
                }
            }
        }
    }
    // qmllint enable unqualified
}
