// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/RendererName.h"

#include <optional>

namespace zentaro::platform {

// The GPU renderer needs an OpenGL driver, and where the only driver is a software rasteriser it costs tens of
// megabytes more than drawing with the CPU renderer and draws no faster, so the CPU renderer is chosen there.

// How much a program's windows ask of the renderer: small windows that stay open all day draw with the CPU
// renderer wherever there is a choice; the app draws with the GPU where a hardware driver runs.
enum class WindowUse { alwaysOn, interactive };

// The renderer to use, given what the user asked for (the --graphics option, else $ZENTARO_GRAPHICS, else
// automatic) and whether this session can reach a hardware GPU driver. Only the renderers themselves decide
// `automatic`, so the result is never `automatic`.
Renderer resolveRenderer(Renderer requested, WindowUse use, bool hardwareDriver);

// Whether the running session draws through a hardware driver: a render node to open, and on X11 a server
// that hands buffers to it (DRI3), which virtual servers such as Xvfb lack. Call after the application exists.
bool sessionHasHardwareDriver();

// The renderer for this program's windows: the option's when given, else $ZENTARO_GRAPHICS's, resolved for
// this session. Nothing for an unknown name in the environment. Call after the application is constructed;
// the program applies it before its first window is created.
std::optional<Renderer> chooseRenderer(std::optional<Renderer> option, WindowUse use);

// Chooses as above and sets it for every Qt Quick window of the program: call after the application is
// constructed and before the first window. An unknown name in the environment is reported on standard error
// and the automatic choice taken.
Renderer applyRendererChoice(std::optional<Renderer> option, WindowUse use);

}  // namespace zentaro::platform
