// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/UnicodeLibrary.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utext.h>

#include <cstdlib>
#include <memory>

namespace zentaro::engine::unicodeLibrary {
namespace {

// One character iterator per thread: creating one is costly, resetting its text is cheap.
icu::BreakIterator& characterIterator() {
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> created(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        // These functions have no way to report an error, so a failure of the library ends the
        // program.
        if (U_FAILURE(status) || !created) std::abort();
        return created;
    }();
    return *iterator;
}

// A UTF-8 sequence never needs more UTF-16 units than it has bytes: "é" takes 2 bytes and 1 unit,
// an emoji 4 bytes and 2 units. The buffer therefore suffices at once, with one unit for the
// terminator. Invalid sequences become U+FFFD.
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

// One UTF-16 unit needs at most 3 bytes, and a surrogate pair 4 bytes for its 2 units, so the
// buffer cannot be too small. An unpaired surrogate would make the conversion fail and abort.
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

// Lowercasing can lengthen a text: U+0130 becomes "i" and a combining dot, 2 units instead of 1.
// The spare 8 units cover short growth; beyond that the call reports the length it needs and the
// loop runs again.
std::u16string lowercasedUtf16(std::u16string_view source) {
    std::u16string out(source.size() + 8, u'\0');
    for (;;) {
        // Reset in each round, because ICU functions return at once when handed a failed status.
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

}  // namespace

std::vector<std::uint32_t> characterStarts(std::string_view utf8) {
    std::vector<std::uint32_t> starts;
    UErrorCode status = U_ZERO_ERROR;
    // Over UTF-8 the native index of a UText is a byte offset, so the boundaries need no
    // conversion.
    UText* utext = utext_openUTF8(nullptr, utf8.data(), static_cast<int64_t>(utf8.size()), &status);
    icu::BreakIterator& iterator = characterIterator();
    iterator.setText(utext, status);
    if (U_FAILURE(status)) std::abort();
    // The first boundary is 0 and the last is the text's length. An "e" with a combining acute
    // accent (3 bytes) followed by "x" gives 0, 3 and 4.
    for (std::int32_t boundary = iterator.first(); boundary != icu::BreakIterator::DONE; boundary = iterator.next()) {
        starts.push_back(static_cast<std::uint32_t>(boundary));
    }
    utext_close(utext);
    // Keeps at least one entry, so that a count taken as size minus one cannot wrap.
    if (starts.empty()) starts.push_back(0);
    return starts;
}

std::string repairedUtf8(std::string_view bytes) { return toUtf8(toUtf16(bytes)); }

std::string lowercased(std::string_view utf8) { return toUtf8(lowercasedUtf16(toUtf16(utf8))); }

bool changesWhenLowercased(char32_t c) {
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_CHANGES_WHEN_LOWERCASED);
}

std::string nfc(std::string_view utf8) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU owns this shared instance; it must not be deleted.
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) std::abort();
    const std::u16string source = toUtf16(utf8);
    const icu::UnicodeString normalized =
        normalizer->normalize(icu::UnicodeString(source.data(), static_cast<std::int32_t>(source.size())), status);
    if (U_FAILURE(status)) std::abort();
    // The view reads the buffer of normalized, which lives until toUtf8() has made its copy.
    return toUtf8(std::u16string_view(normalized.getBuffer(), static_cast<std::size_t>(normalized.length())));
}

// Covers more than decimal digits: fractions such as "½" and Roman numeral signs also have a
// numeric type.
bool isNumeric(char32_t c) {
    return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

// Control characters, CR and LF have classes of their own, so they answer true as well.
bool joinsCharacters(char32_t c) {
    return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_GRAPHEME_CLUSTER_BREAK) != U_GCB_OTHER;
}

}  // namespace zentaro::engine::unicodeLibrary
