// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Zentaro.Widgets

// Opens widget windows the way the host does and finds their parts.
QtObject {
    id: harness

    required property TestCase test
    property Component windowComponent: Component { WidgetWindow {} }

    function open(properties) {
        const window = test.createTemporaryObject(windowComponent, test, Object.assign({ visible: true }, properties))
        test.verify(window, "the window was created")
        // The entry is read off the interface thread: the window shows it once it has come.
        test.tryVerify(() => !window.entry.calculating, 5000, "the widget has its entry")
        test.waitForRendering(window.contentItem, 1000)
        test.tryVerify(() => window.drawn, 2000, "the window shows its content")
        return window
    }

    function child(window, name) {
        const found = test.findChild(window.contentItem, name)
        test.verify(found, name)
        return found
    }

    function key(window, identifier) { return child(window, "key " + identifier) }

    // Where `item` lies in its window.
    function rect(item) {
        const corner = item.mapToItem(null, 0, 0)
        return Qt.rect(corner.x, corner.y, item.width, item.height)
    }
}
