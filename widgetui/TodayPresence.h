// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zentaro::widgetui {

// Tells when the Today panel disappears from the user's sight, so that it can ask once for the widgets to
// be redrawn. It disappears when its window is hidden, minimised or closed, or stops being the active
// window; it is back when the window is shown again, becomes active, or a key is pressed in it.
class TodayPresence {
public:
    struct WindowState {
        bool visible = false;
        bool minimised = false;
        bool active = false;
    };

    // The window's new state; true when the panel has just disappeared (once per appearance).
    bool update(WindowState state);
    // A key pressed in the panel: the user is looking at it, whatever the window manager says.
    void keyPressed();

    bool presented() const { return presented_; }

private:
    static bool onScreen(WindowState state) { return state.visible && !state.minimised; }

    WindowState last_;
    bool presented_ = false;
};

}  // namespace zentaro::widgetui
