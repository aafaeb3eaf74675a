// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/EquationHighlighter.h"

#include "engine/UnicodeText.h"

namespace zentaro::keypad {
namespace {

// Splits an expression at its operators, one whole character at a time, so the multi-byte "×" and
// "÷" are compared complete. highlightEquation and spacedExpression walk the text separately but
// share this test; the spacing is written in both, so a change to it in one must be made in the
// other.
bool isOperator(std::string_view character) {
    return character == "+" || character == "-" || character == "\u00D7" || character == "\u00F7";
}

}  // namespace

void highlightEquation(std::string_view expression, const Rgba& operatorColor, std::string& pending,
                       const Rgba& textColor, StyledText& styled) {
    const engine::CharacterString characters(expression);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string_view character = characters[i];
        if (!isOperator(character)) {
            pending += character;
            continue;
        }
        // Text the caller left in `pending` leads the first segment. With none, "-5" gives "" and
        // " - ", and "5" stays in `pending`.
        styled.push_back({std::move(pending), textColor});
        // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about " " + std::string.
        std::string spaced;
        spaced.reserve(character.size() + 2);
        spaced.append(1, ' ').append(character).append(1, ' ');
        styled.push_back({std::move(spaced), operatorColor});
        // A moved-from string has an unspecified value, so it is emptied before more characters
        // join it.
        pending.clear();
    }
}

std::string spacedExpression(std::string_view expression) {
    const engine::CharacterString characters(expression);
    std::string text;
    // A lower bound: each operator adds two spaces, so "1+2" grows from 3 bytes to 5.
    text.reserve(expression.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string_view character = characters[i];
        if (isOperator(character)) {
            text.append(1, ' ').append(character).append(1, ' ');
        } else {
            text.append(character);
        }
    }
    return text;
}

std::string plainText(const StyledText& styled) {
    std::string text;
    for (const StyledSegment& segment : styled) text += segment.text;
    return text;
}

}  // namespace zentaro::keypad
