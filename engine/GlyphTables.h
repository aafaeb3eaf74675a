// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace zentaro::engine {

// The value of a vulgar-fraction glyph ("½" is 0.5, "⅓" the double nearest 1/3); none for other characters.
std::optional<double> fractionGlyphValue(std::string_view character);

// The ordinary character a superscript stands for ("²" is '2', "⁻" is '-'); none for other characters.
std::optional<char> superscriptCharacter(std::string_view character);

}  // namespace zentaro::engine
