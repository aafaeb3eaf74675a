// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace zentaro::core::keyNames {

// What each key sends to the key handler, as every surface, the keyboard and the command line name it. The
// digits are themselves; the decimal key sends the locale's separator.
inline constexpr char plus[] = "+";
inline constexpr char minus[] = "-";
inline constexpr char multiply[] = "\u00D7";
inline constexpr char divide[] = "\u00F7";
inline constexpr char percent[] = "%";
inline constexpr char changeSign[] = "+/-";
inline constexpr char backspace[] = "\u232B";
inline constexpr char allClear[] = "AC";
inline constexpr char clear[] = "C";
inline constexpr char equals[] = "=";

// Every key but the decimal one, as the command line's `press` takes them.
inline constexpr std::array<std::string_view, 20> everyKey{
    "0",  "1",   "2",      "3",    "4",     "5",        "6",       "7",      "8",   "9",
    plus, minus, multiply, divide, percent, changeSign, backspace, allClear, clear, equals};

}  // namespace zentaro::core::keyNames
