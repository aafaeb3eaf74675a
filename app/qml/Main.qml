// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Window
import Zentaro.App
import Zentaro.Keypad

// The app's one window: the calculator in its phone or tablet form, on black.
Window {
    id: window

    // The link the app was started with ("" for none).
    property string startLink: ""
    // "phone" or "tablet" to force the device and the form; otherwise the screen's shorter side decides the
    // device and the window's the form.
    property string idiom: ""

    readonly property bool isTablet: Screen.width > 0 ? sizing.isTabletDevice(Screen.width, Screen.height, idiom)
                                                      : sizing.isTabletForm(width, height, idiom)
    readonly property bool isTabletForm: sizing.isTabletForm(width, height, idiom)
    // A machine without a touch screen is a desktop, whatever the form of its window.
    property bool isDesktop: !sizing.hasTouchScreen()
    // Whether the app shares the screen and the screen is wider than tall: read from the window and its
    // screen (no size while it has none), unless given when the window is made.
    property bool sharesScreen: visibility !== Window.Maximized && visibility !== Window.FullScreen
        && Screen.width > 0 && (width < Screen.width || height < Screen.height) && Screen.height >= height
    property bool screenIsWiderThanTall: Screen.width > Screen.height
    readonly property alias app: vobrelApp
    readonly property alias calculator: calculatorModel
    readonly property alias form: formLoader

    // A link handed over by a later start: route it and come to the front.
    function openLink(link) {
        vobrelApp.openLink(link)
        raise()
        requestActivate()
    }

    width: 390
    // No taller than the screen's room (less a title bar), which a large text scale makes small.
    height: Screen.desktopAvailableHeight > 0 ? Math.min(844, Screen.desktopAvailableHeight - 40) : 844
    visible: true
    color: "black"
    title: "Zentaro"

    onActiveChanged: if (!active) vobrelApp.sceneBecameInactive()
    Component.onCompleted: {
        if (startLink !== "")
            vobrelApp.openLink(startLink)
        vobrelApp.start()
        restoreLater.restart()
    }

    CalculatorSizes { id: sizing }

    VobrelApp {
        id: vobrelApp
        isTablet: window.isTablet
        tabletForm: window.isTabletForm
        desktop: window.isDesktop
    }

    CalculatorModel { id: calculatorModel }

    // Typing goes to the calculator again once no sheet or alert is left open.
    Connections {
        target: vobrelApp
        function onShowingSettingsChanged() { window.restoreKeyboard() }
        function onShowingInstructionsChanged() { window.restoreKeyboard() }
        function onShowingAlertChanged() { window.restoreKeyboard() }
    }
    function restoreKeyboard() {
        if (vobrelApp.showingSettings || vobrelApp.showingInstructions || vobrelApp.showingAlert)
            return
        const back = lastCalculatorFocus && lastCalculatorFocus.visible && lastCalculatorFocus.enabled
            ? lastCalculatorFocus : null
        if (back)
            back.forceActiveFocus(Qt.OtherFocusReason)
        else if (calculatorOf(form.item))
            calculatorOf(form.item).display.resultItem.forceActiveFocus(Qt.OtherFocusReason)
        else
            keyboardInput.forceActiveFocus()
    }
    function calculatorOf(formItem) { return formItem ? formItem.calculatorView : null }
    // Once the events of the moment are handled: a closing popup hands the focus on after telling of it.
    Timer {
        id: restoreLater
        interval: 0
        onTriggered: window.restoreKeyboard()
    }

    // Where the focus was in the calculator before a sheet, menu or popup took it, to go back there when it
    // closes. A popup that closes hands the focus to the window's root, which takes no keys: the calculator
    // takes it back then.
    property Item lastCalculatorFocus: null
    function isInCalculator(item) {
        for (let parent = item; parent; parent = parent.parent) {
            if (parent === keyboardInput)
                return true
        }
        return false
    }
    onActiveFocusItemChanged: {
        if (activeFocusItem && activeFocusItem !== keyboardInput && isInCalculator(activeFocusItem))
            lastCalculatorFocus = activeFocusItem
        else if (!activeFocusItem || activeFocusItem === contentItem)
            restoreLater.restart()
    }

    Item {
        id: keyboardInput
        anchors.fill: parent
        focus: true
        Keys.onPressed: (event) => {
            if (calculatorModel.typeKey(event.key, event.text, event.modifiers))
                event.accepted = true
        }

        Loader {
            id: formLoader
            anchors.fill: parent
            // A sheet covers the whole phone form: what lies behind it is hidden from assistive technology too.
            visible: window.isTabletForm || !(vobrelApp.showingSettings || vobrelApp.showingInstructions)
            // The tablet form stays drawn, dimmed, around its sheet; to a reader it is hidden all the same.
            Accessible.role: Accessible.Pane
            property bool accessibleHidden: window.isTabletForm && (vobrelApp.showingSettings || vobrelApp.showingInstructions)
            sourceComponent: window.isTabletForm ? tabletForm : phoneForm
        }
    }

    // This Qt's qmllint does not see the StandardKey enumeration that QtQuick exports; the engine does.
    // The components of this file read its ids, which the linter cannot see: they would have to be bound to
    // the file, and this Qt's Loader refuses to make bound components.
    // qmllint disable unqualified
    Shortcut {
        sequences: [StandardKey.Copy]
        onActivated: calculatorModel.copyResult()
    }
    Shortcut {
        sequences: [StandardKey.Paste]
        onActivated: calculatorModel.paste()
    }

    Component {
        id: phoneForm
        IPhoneCalculatorView {
            objectName: "phoneForm"
            app: vobrelApp
            calculator: calculatorModel
            screenHeight: window.height
        }
    }

    Component {
        id: tabletForm
        IPadCalculatorView {
            objectName: "tabletForm"
            app: vobrelApp
            calculator: calculatorModel
            sharesScreen: window.sharesScreen
            screenIsWiderThanTall: window.screenIsWiderThanTall
        }
    }
    // qmllint enable unqualified

    // What a key, "=" or setting of this window could not save, below the bar of buttons.
    NoticeBanner { topInset: 44 }
}
