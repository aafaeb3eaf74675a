// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Zentaro.App

// Starts the app's window the way main() does and finds its parts.
QtObject {
    id: harness

    required property TestCase test
    property Component windowComponent: Component { Main {} }

    // A fresh start: every key of the store at its default, the launch counter past its prompts.
    function resetStore() {
        for (const key of ["equation", "result", "calculatedEquation", "decimals", "saveHistory", "isWidgetLoaded"])
            testSupport.removeKey(key)
        testSupport.setInteger("launchCount", 10)
        testSupport.placeWidgets(false)
        testSupport.clearHistory()
    }

    // One start of the app, waited for until its launch counter has run: on the phone or tablet it is told
    // to be, unless `isDesktop` is given.
    function start(properties) {
        const window = test.createTemporaryObject(windowComponent, test,
            Object.assign({ idiom: "phone", width: 390, height: 844, isDesktop: false }, properties || {}))
        test.verify(window, "the window was created")
        test.tryVerify(() => window.app.launchCounted, 5000, "the launch counter ran")
        test.tryVerify(() => !window.calculator.calculating, 5000, "the calculation was read")
        return window
    }

    function child(window, name) {
        const found = test.findChild(window.contentItem, name)
        test.verify(found, name)
        return found
    }

    function key(window, identifier) { return child(window, "key " + identifier) }

    // A part of the phone calculator's own display: history rows have parts of the same names.
    function calculatorPart(window, name) {
        const found = test.findChild(window.form.item.calculatorView, name)
        test.verify(found, name)
        return found
    }

    function click(window, identifiers) {
        for (const identifier of identifiers)
            test.mouseClick(key(window, identifier))
    }

    function visibleMenuTexts(menu) {
        const texts = []
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item.visible)
                texts.push(item.text === undefined ? "divider" : item.text)
        }
        return texts
    }

    // The symbols of the visible entries, "divider" for a separator.
    function visibleMenuSymbols(menu) {
        const symbols = []
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item.visible)
                symbols.push(item.symbol === undefined ? "divider" : item.symbol)
        }
        return symbols
    }
}
