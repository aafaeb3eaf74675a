#include "keypad/EquationHighlighter.h"

#include "engine/UnicodeText.h"

namespace zentaro::keypad {
namespace {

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
        styled.push_back({std::move(pending), textColor});
        styled.push_back({" " + std::string(character) + " ", operatorColor});
        pending.clear();
    }
}

std::string plainText(const StyledText& styled) {
    std::string text;
    for (const StyledSegment& segment : styled) text += segment.text;
    return text;
}

}  // namespace zentaro::keypad
