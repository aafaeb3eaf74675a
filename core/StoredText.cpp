// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StoredText.h"

#include "engine/UnicodeText.h"

namespace zentaro::core {
namespace {

// C0 controls, DEL, and the C1 controls U+0080..U+009F (encoded as C2 80..C2 9F).
bool hasControlCharacters(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) return true;
        if (byte == 0xC2 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9F) return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string> whyTextIsRefused(std::string_view text) {
    if (engine::validUtf8(text) != text) return "it is not valid UTF-8";
    if (hasControlCharacters(text)) return "it contains a control character";
    return std::nullopt;
}

}  // namespace zentaro::core
