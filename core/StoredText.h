// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentaro::core {

// Why a text may not be written to the calculation (it would not read back as the same text on every
// surface): "it is not valid UTF-8" or "it contains a control character"; none when it may.
std::optional<std::string> whyTextIsRefused(std::string_view text);

}  // namespace zentaro::core
