// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/UnicodeText.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <memory>

namespace zentaro::engine {
namespace {

bool isValidUtf8(std::string_view bytes) {
    std::int32_t i = 0;
    const auto length = static_cast<std::int32_t>(bytes.size());
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    while (i < length) {
        UChar32 c;
        U8_NEXT(data, i, length, c);
        if (c < 0) return false;
    }
    return true;
}

bool isOneCodePoint(std::string_view bytes) {
    std::int32_t i = 0;
    const auto length = static_cast<std::int32_t>(bytes.size());
    UChar32 c;
    U8_NEXT(reinterpret_cast<const std::uint8_t*>(bytes.data()), i, length, c);
    return c >= 0 && i == length;
}

// One character iterator per thread: creating one is costly, resetting its text is cheap.
icu::BreakIterator& characterIterator() {
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> created(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status) || !created) std::abort();
        return created;
    }();
    return *iterator;
}

std::vector<std::uint32_t> characterStarts(std::string_view text) {
    std::vector<std::uint32_t> starts;
    starts.reserve(text.size() + 1);
    if (isAscii(text)) {
        // In ASCII every byte is a character, except that CR LF is one.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (i > 0 && text[i] == '\n' && text[i - 1] == '\r') continue;
            starts.push_back(static_cast<std::uint32_t>(i));
        }
        starts.push_back(static_cast<std::uint32_t>(text.size()));
        return starts;
    }
    if (isOneCodePoint(text)) {
        // One code point is one character: most operator glyphs, read without loading the break rules.
        starts.push_back(0);
        starts.push_back(static_cast<std::uint32_t>(text.size()));
        return starts;
    }
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    icu::BreakIterator& iterator = characterIterator();
    iterator.setText(utext, status);
    if (U_FAILURE(status)) std::abort();
    for (std::int32_t boundary = iterator.first(); boundary != icu::BreakIterator::DONE; boundary = iterator.next()) {
        starts.push_back(static_cast<std::uint32_t>(boundary));
    }
    utext_close(utext);
    if (starts.empty()) starts.push_back(0);
    return starts;
}

std::u16string toUtf16(std::string_view utf8) {
    std::u16string out(utf8.size() + 1, u'\0');
    std::int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(out.data(), static_cast<std::int32_t>(out.size()), &length, utf8.data(),
                         static_cast<std::int32_t>(utf8.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status)) std::abort();
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::string toUtf8(std::u16string_view utf16) {
    std::string out(utf16.size() * 3 + 1, '\0');
    std::int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), static_cast<std::int32_t>(out.size()), &length, utf16.data(),
                static_cast<std::int32_t>(utf16.size()), &status);
    if (U_FAILURE(status)) std::abort();
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::u16string lowercasedUtf16(std::u16string_view source) {
    std::u16string out(source.size() + 8, u'\0');
    for (;;) {
        UErrorCode status = U_ZERO_ERROR;
        const std::int32_t length = u_strToLower(out.data(), static_cast<std::int32_t>(out.size()), source.data(),
                                                 static_cast<std::int32_t>(source.size()), "", &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(static_cast<std::size_t>(length) + 1);
            continue;
        }
        if (U_FAILURE(status)) std::abort();
        out.resize(static_cast<std::size_t>(length));
        return out;
    }
}

template <typename Predicate>
bool allCodePoints(std::string_view character, Predicate predicate) {
    if (character.empty()) return false;
    const auto* data = reinterpret_cast<const std::uint8_t*>(character.data());
    const auto length = static_cast<std::int32_t>(character.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(data, i, length, c);
        if (c < 0 || !predicate(c)) return false;
    }
    return true;
}

bool isInTokenSpaceCodePoint(UChar32 c) {
    return c == 0x20 || c == 0x09 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

bool isSeparatorCodePoint(UChar32 c) {
    return isInTokenSpaceCodePoint(c) || (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

}  // namespace

std::string validUtf8(std::string_view bytes) {
    if (isAscii(bytes) || isValidUtf8(bytes)) return std::string(bytes);
    return toUtf8(toUtf16(bytes));
}

CharacterString::CharacterString(std::string_view utf8) : text_(validUtf8(utf8)), starts_(characterStarts(text_)) {}

CharacterString CharacterString::lowercasedPerCharacter() const {
    std::string lower;
    lower.reserve(text_.size());
    std::vector<std::uint32_t> starts;
    starts.reserve(starts_.size());
    for (std::size_t i = 0; i < size(); ++i) {
        starts.push_back(static_cast<std::uint32_t>(lower.size()));
        const std::string_view character = (*this)[i];
        if (character.size() == 1) {
            const char c = character[0];
            lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        } else {
            lower += toUtf8(lowercasedUtf16(toUtf16(character)));
        }
    }
    starts.push_back(static_cast<std::uint32_t>(lower.size()));
    return CharacterString(std::move(lower), std::move(starts));
}

std::size_t characterCount(std::string_view utf8) { return characterStarts(validUtf8(utf8)).size() - 1; }

std::string lowercased(std::string_view utf8) {
    if (isAscii(utf8)) {
        std::string lower(utf8);
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return lower;
    }
    // Most non-ASCII names (operator glyphs, Greek small letters) have nothing to lowercase: ICU's case mapping
    // would hand them back unchanged.
    if (allCodePoints(utf8, [](UChar32 c) { return !u_hasBinaryProperty(c, UCHAR_CHANGES_WHEN_LOWERCASED); })) {
        return std::string(utf8);
    }
    return toUtf8(lowercasedUtf16(toUtf16(utf8)));
}

std::string nfc(std::string_view utf8) {
    if (isAscii(utf8)) return std::string(utf8);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) std::abort();
    const std::u16string source = toUtf16(utf8);
    const icu::UnicodeString normalized =
        normalizer->normalize(icu::UnicodeString(source.data(), static_cast<std::int32_t>(source.size())), status);
    if (U_FAILURE(status)) std::abort();
    return toUtf8(std::u16string_view(normalized.getBuffer(), static_cast<std::size_t>(normalized.length())));
}

bool canonicallyEqual(std::string_view a, std::string_view b) {
    if (a == b) return true;
    if (isAscii(a) && isAscii(b)) return false;
    return nfc(a) == nfc(b);
}

bool isNumericCharacter(std::string_view character) {
    if (character.size() == 1) return character[0] >= '0' && character[0] <= '9';
    if (character.empty()) return false;
    const auto* data = reinterpret_cast<const std::uint8_t*>(character.data());
    std::int32_t i = 0;
    UChar32 c;
    U8_NEXT(data, i, static_cast<std::int32_t>(character.size()), c);
    return c >= 0 && u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool isSeparator(std::string_view character) { return allCodePoints(character, isSeparatorCodePoint); }

bool isInTokenSpace(std::string_view character) { return allCodePoints(character, isInTokenSpaceCodePoint); }

}  // namespace zentaro::engine
