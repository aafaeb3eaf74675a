// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PastedKeyText.h"

#include "engine/TextEvaluation.h"
#include "engine/UnicodeText.h"

namespace zentaro::app {

// Strips the clipboard text character by character, then tries the rest in the engine; the result
// is dropped, since only whether it evaluates matters.
std::optional<std::string> pastedKeyText(std::string_view clipboardText, const core::Calculator& calculator) {
    const std::string& grouping = calculator.groupingSeparator();
    const engine::CharacterString characters(engine::validUtf8(clipboardText));
    std::string text;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string_view character = characters[i];
        if (engine::isSeparator(character)) continue;
        // With "," as the separator, "1,234" becomes "1234"; an empty separator removes nothing.
        if (!grouping.empty() && character == grouping) continue;
        text += character;
    }
    if (text.empty()) return std::nullopt;
    static const engine::Evaluator evaluator = engine::Evaluator::defaultEvaluator();
    // The prepared form serves this test alone: the caller gets the stripped text as it was before
    // preparation.
    if (!engine::evaluate(calculator.prepareForEngine(text), evaluator)) return std::nullopt;
    return text;
}

}  // namespace zentaro::app
