// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentaro::app {

// The feedback mail's text: room for the user's message, then the app's and the system's versions.
// An empty app version is shown as "-".
std::string feedbackMailBody(std::string_view appVersion, std::string_view systemVersion);

// The system line of the body: the version the app branches on, then the system's own name when known.
std::string systemVersionText(int majorVersion, std::string_view systemName);

// Every byte of UTF-8 text as %XX except the unreserved characters of RFC 3986 and those in `kept`.
std::string percentEncoded(std::string_view text, std::string_view kept = {});

// A mailbox name we put into a link as it is: letters, digits and ._+- before the "@", a dotted domain after.
bool isPlainMailAddress(std::string_view address);

// "mailto:" address "?body=" and the body, everything encoded; none when the address is no plain address.
std::optional<std::string> feedbackMailLink(std::string_view supportAddress, std::string_view body);

}  // namespace zentaro::app
