// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/SeatlessWayland.h"

#include <QByteArray>
#include <QtGlobal>

#include <wayland-client.h>

#include <cstring>

namespace zentaro::platform {
namespace {

void noteGlobal(void* data, wl_registry* /*registry*/, uint32_t /*name*/, const char* interface, uint32_t /*version*/) {
    if (std::strcmp(interface, wl_seat_interface.name) == 0) *static_cast<bool*>(data) = true;
}

void noteGlobalRemoved(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) {}

constexpr wl_registry_listener registryListener{noteGlobal, noteGlobalRemoved};

// Whether Qt will show its windows on a Wayland compositor: asked for, or left to Qt in a Wayland session.
bool qtWillUseWayland() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) return platform.startsWith("wayland");
    return !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

}  // namespace

void leaveInputMethodOutWithoutSeat() {
    // A socket handed over in WAYLAND_SOCKET can be connected once only, and that is Qt's.
    if (qEnvironmentVariableIsSet("QT_IM_MODULE") || qEnvironmentVariableIsSet("WAYLAND_SOCKET")) return;
    if (!qtWillUseWayland()) return;
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) return;  // Qt reports that itself
    bool hasSeat = false;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &hasSeat);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    // No plugin has this name, so Qt makes no input method.
    if (answered && !hasSeat) qputenv("QT_IM_MODULE", "none");
}

}  // namespace zentaro::platform
