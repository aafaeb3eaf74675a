// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace zentaro::platform {

// Which of Qt Quick's renderers draws a program's windows, as the --graphics option and $ZENTARO_GRAPHICS
// name it: "auto", "cpu" or "gpu". Plain C++, so that the command lines read it too.
enum class Renderer { automatic, cpu, gpu };

std::optional<Renderer> rendererNamed(std::string_view name);

// What the option takes, for usage lines and errors.
inline constexpr std::string_view rendererChoices = "auto, cpu or gpu";

}  // namespace zentaro::platform
