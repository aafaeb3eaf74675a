// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentaro::keypad {

// An sRGB colour with its opacity, each part from 0 to 1.
struct Rgba {
    double red = 0;
    double green = 0;
    double blue = 0;
    double opacity = 1;

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// A run of the expression line drawn in one colour.
struct StyledSegment {
    std::string text;
    Rgba color;

    friend bool operator==(const StyledSegment&, const StyledSegment&) = default;
};

using StyledText = std::vector<StyledSegment>;

// Colours the four operators of an expression text. For each user-perceived character: "+", "-", "×" and
// "÷" flush the pending text as a segment in `textColor` (even when empty), then add " op " in
// `operatorColor`; any other character joins `pending`. On return `pending` holds the text after the last
// operator; the caller appends it in its own colour and sets the font on the whole.
void highlightEquation(std::string_view expression, const Rgba& operatorColor, std::string& pending,
                       const Rgba& textColor, StyledText& styled);

// The characters of a styled text, operators with their spaces.
std::string plainText(const StyledText& styled);

// The expression's characters as the line draws them, operators with a space on each side: what "Copy
// Expression" copies. The plain text of `highlightEquation`, without a segment per operator.
std::string spacedExpression(std::string_view expression);

}  // namespace zentaro::keypad
