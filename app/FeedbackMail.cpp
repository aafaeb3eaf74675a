// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FeedbackMail.h"

#include <algorithm>

namespace zentaro::app {
namespace {

// Compares ASCII ranges directly, so the result does not depend on the C locale and bytes of
// multibyte UTF-8 characters are refused.
bool isAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool isUnreserved(char c) { return isAsciiLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

bool isDomainLabel(std::string_view label) {
    // The empty test must come first: front() and back() are undefined on an empty view.
    return !label.empty() && label.front() != '-' && label.back() != '-' &&
           std::all_of(label.begin(), label.end(), [](char c) { return isAsciiLetterOrDigit(c) || c == '-'; });
}

}  // namespace

std::string feedbackMailBody(std::string_view appVersion, std::string_view systemVersion) {
    std::string body = "----- Your Message -----\n\n\n\n **** App Informations **** \nApp : Zentaro\nVersion : ";
    body += appVersion.empty() ? std::string_view("-") : appVersion;
    body += "\nIOS : ";
    body += systemVersion;
    return body;
}

std::string systemVersionText(int majorVersion, std::string_view systemName) {
    std::string text = std::to_string(majorVersion);
    if (!systemName.empty()) {
        text += " (";
        text += systemName;
        text += ')';
    }
    return text;
}

std::string percentEncoded(std::string_view text, std::string_view kept) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    // The worst case is three characters for each byte.
    encoded.reserve(text.size() * 3);
    for (const char c : text) {
        if (isUnreserved(c) || kept.find(c) != std::string_view::npos) {
            encoded += c;
            continue;
        }
        // Where char is signed, bytes from 0x80 up are negative and would index before the table.
        // As unsigned, 0xC3 gives digits 12 and 3, so "é" (C3 A9) becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        encoded += '%';
        encoded += hexDigits[byte >> 4];
        encoded += hexDigits[byte & 0x0F];
    }
    return encoded;
}

bool isPlainMailAddress(std::string_view address) {
    // Splits at the first "@". A second one lands in the domain, where isDomainLabel refuses it.
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || at == 0) return false;
    const std::string_view local = address.substr(0, at);
    const std::string_view domain = address.substr(at + 1);
    const bool localIsPlain = std::all_of(local.begin(), local.end(), [](char c) {
        return isAsciiLetterOrDigit(c) || c == '.' || c == '_' || c == '+' || c == '-';
    });
    if (!localIsPlain || domain.find('.') == std::string_view::npos) return false;
    std::size_t start = 0;
    // Checks one label per round, and the last label is the one with no dot after it. In
    // "example.org." the final start equals the domain's length; substr then gives an empty label,
    // which is refused. "a..b" fails the same way on its middle label.
    while (true) {
        const std::size_t dot = domain.find('.', start);
        if (!isDomainLabel(domain.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start)))
            return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

std::optional<std::string> feedbackMailLink(std::string_view supportAddress, std::string_view body) {
    if (!isPlainMailAddress(supportAddress)) return std::nullopt;
    // The "@" is kept as the address separator, while a "+" in the mailbox name becomes %2B. In
    // the body "&" and "=" are encoded too, so its text cannot begin another field of the link.
    return "mailto:" + percentEncoded(supportAddress, "@") + "?body=" + percentEncoded(body);
}

}  // namespace zentaro::app
