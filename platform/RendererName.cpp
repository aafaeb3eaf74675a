// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RendererName.h"

namespace zentaro::platform {

// The match is exact, case included: "GPU" or an empty name gives nullopt rather than automatic.
std::optional<Renderer> rendererNamed(std::string_view name) {
    if (name == "auto") return Renderer::automatic;
    if (name == "cpu") return Renderer::cpu;
    if (name == "gpu") return Renderer::gpu;
    return std::nullopt;
}

}  // namespace zentaro::platform
