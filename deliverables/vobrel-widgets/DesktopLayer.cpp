// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/vobrel-widgets/DesktopLayer.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace zentaro::widgethost {
namespace {

// Puts a window on the desktop layer and hands it the keyboard on request, using Qt first and
// direct xcb calls where the application runs on X11. On other platforms the native interface is
// null and the xcb part is skipped. desktopWidgetPlatform() only chooses a platform name, which
// has to reach Qt before the application object is created.
xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    // xcb allocates the reply with malloc and leaves it to the caller, so the atom is copied out
    // before the free.
    std::free(reply);
    return atom;
}

void setX11States(QWindow& window, xcb_connection_t* connection) {
    // winId() creates the native window if there is none yet, which lets the properties be set
    // before the first show.
    const auto id = static_cast<xcb_window_t>(window.winId());
    std::vector<xcb_atom_t> states;
    for (const char* name :
         {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_STICKY", "_NET_WM_STATE_BELOW"}) {
        if (const xcb_atom_t atom = atomNamed(connection, name); atom != XCB_ATOM_NONE) states.push_back(atom);
    }
    const xcb_atom_t stateAtom = atomNamed(connection, "_NET_WM_STATE");
    if (stateAtom != XCB_ATOM_NONE) {
        // The list is replaced as a whole, so the states are gathered first. With format 32 the
        // length counts atoms, not bytes: four states give 4.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, stateAtom, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(states.size()), states.data());
    }
    // On every workspace from the start: the desktop number 0xFFFFFFFF means all of them.
    const xcb_atom_t desktopAtom = atomNamed(connection, "_NET_WM_DESKTOP");
    const std::uint32_t allDesktops = 0xFFFFFFFFu;
    if (desktopAtom != XCB_ATOM_NONE) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, desktopAtom, XCB_ATOM_CARDINAL, 32, 1, &allDesktops);
    }
    // xcb only buffers these requests; without the flush they could reach the server late.
    xcb_flush(connection);
}

void setX11Focus(QWindow& window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The X server answers a focus request for a window that is not viewable with an error, so a
    // hidden window is left out.
    if (!x11 || !x11->connection() || !window.isVisible()) return;
    xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window.winId()),
                        XCB_CURRENT_TIME);
    xcb_flush(x11->connection());
}

}  // namespace

void keepOnDesktop(QWindow& window) {
    window.setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus);
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->connection()) setX11States(window, x11->connection());
}

void takeKeyboardFocus(QWindow& window) {
    window.requestActivate();
    setX11Focus(window);
}

std::optional<std::string> desktopWidgetPlatform(const std::function<std::string(const char*)>& environment) {
    if (!environment("QT_QPA_PLATFORM").empty()) return std::nullopt;
    // With WAYLAND_DISPLAY=wayland-0 and DISPLAY=:0 the result is "xcb"; without DISPLAY there is
    // no X server to use and the choice stays with Qt.
    const bool wayland = !environment("WAYLAND_DISPLAY").empty() || environment("XDG_SESSION_TYPE") == "wayland";
    if (!wayland || environment("DISPLAY").empty()) return std::nullopt;
    return "xcb";
}

}  // namespace zentaro::widgethost
