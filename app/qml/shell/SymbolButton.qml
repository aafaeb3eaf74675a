// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Zentaro.Keypad

// A top-bar button: a system symbol at size 22 in accentLight. A plain item rather than a control, so that
// the first window needs nothing of the controls library; Tab reaches it and Space or Enter presses it.
PlainButton {
    id: button

    property string symbol

    implicitWidth: 30
    implicitHeight: 44
    opacity: down ? 0.6 : 1.0
    focusRingRadius: 8

    contentItem: SymbolIcon {
        name: button.symbol
        color: Accent.accentLight
        implicitWidth: 26
        implicitHeight: 26
    }
}
