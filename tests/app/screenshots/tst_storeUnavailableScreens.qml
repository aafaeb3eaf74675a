// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Zentaro.Keypad

// The window every program shows in place of its own when the shared folder's stores cannot be opened.
TestCase {
    id: test
    name: "StoreUnavailableScreens"
    when: windowShown

    Component {
        id: unavailable
        StoreUnavailableWindow {}
    }

    function test_theReasonInItsOwnWindow() {
        const reason = "the shared folder /home/user/.local/share/zentaro/group.Zentaro is not a directory"
        const window = createTemporaryObject(unavailable, test, { reason: reason })
        verify(window, "the window was made")
        verify(testSupport.waitUntilStill(window), "the window came to rest")
        compare(findChild(window.contentItem, "title").text, "Zentaro cannot open its data")
        compare(findChild(window.contentItem, "reason").text, reason)
        verify(findChild(window.contentItem, "quitButton").visible)
        const path = testSupport.screenshotDirectory + "/store-unavailable.png"
        verify(testSupport.saveScreenshot(window, path), path)
    }
}
