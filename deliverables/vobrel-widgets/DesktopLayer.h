// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWindow>

#include <functional>
#include <optional>
#include <string>

namespace zentaro::widgethost {

// Keeps a widget window on the desktop as desktop widgets live there: a frameless utility window kept below
// ordinary windows, never taking the keyboard focus. On X11 it is also sticky (on every workspace) and out
// of the taskbar and the pager, through _NET_WM_STATE set before the window is first shown (Qt merges its
// own states into what it finds there). Elsewhere Qt's flags are all there is.
void keepOnDesktop(QWindow& window);

// Gives a widget the keyboard's focus after the user clicked into it or closed its menu. Some window managers
// do not activate a window kept below the others when it asks, so on X11 the focus is also set directly, as a
// client may do for its own window in answer to the user's input.
void takeKeyboardFocus(QWindow& window);

// On a Wayland session no protocol lets a Qt 6 window stay below the others, so the host runs through
// XWayland when there is one: the platform to ask Qt for ("xcb"), or none to leave the choice to Qt
// (another session, an explicit QT_QPA_PLATFORM, or no XWayland).
std::optional<std::string> desktopWidgetPlatform(const std::function<std::string(const char*)>& environment);

}  // namespace zentaro::widgethost
