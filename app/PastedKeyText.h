// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Calculator.h"

#include <optional>
#include <string>
#include <string_view>

namespace zentaro::app {

// What "Paste" sends to the key handler: the clipboard text without grouping separators and white space,
// when the rest evaluates as an expression; none otherwise (nothing is pasted and nothing is said).
std::optional<std::string> pastedKeyText(std::string_view clipboardText, const core::Calculator& calculator);

}  // namespace zentaro::app
