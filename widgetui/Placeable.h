// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace zentaro::widgetui {

// What a user can place with the widget host.
enum class Placeable { small, large, controls };

std::optional<Placeable> placeableNamed(std::string_view name);  // "small", "large", "controls"
const char* placeableName(Placeable placeable);

}  // namespace zentaro::widgetui
