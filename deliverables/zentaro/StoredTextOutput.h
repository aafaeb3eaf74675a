// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zentaro::cli {

// A stored (or typed) text as one line that a terminal shows as it is, whatever the store holds (a store written by an
// older program or by hand may hold anything): tab, line feed, carriage return and backslash are written
// `\t`, `\n`, `\r` and `\\`; every other C0 control byte, DEL and each byte that is not UTF-8 as `\xHH`; a C1
// control character (U+0080 to U+009F) as `\u{HH}`.
std::string escapedForOutput(std::string_view text);

}  // namespace zentaro::cli
