import QtQuick
import Zentaro.App

// The finished calculations above the calculator, newest at the bottom next to it.
ListView {
    id: list

    property real rowPadding: 4.5

    clip: true
    verticalLayoutDirection: ListView.BottomToTop
    boundsBehavior: Flickable.StopAtBounds
    model: HistoryListModel {}

    delegate: Item {
        required property string equation
        required property string result
        width: ListView.view.width
        implicitHeight: row.implicitHeight + 2 * list.rowPadding

        CalculatorDisplayView {
            id: row
            anchors.fill: parent
            anchors.topMargin: list.rowPadding
            anchors.bottomMargin: list.rowPadding
            result: parent.result
            equation: parent.equation
            resultFontSize: 20
            equationFontSize: 17
            spacing: 2
            isHistory: true
        }
    }
}
