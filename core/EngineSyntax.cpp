// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/EngineSyntax.h"

#include "engine/NumberReading.h"
#include "engine/NumberText.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace zentaro::core {
namespace {

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

std::string replacingAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, start)) {
        out.append(text.substr(start, found - start)).append(to);
        start = found + from.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string insertingMultiplicationBeforeParentheses(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(' && i > 0 && isAsciiDigit(text[i - 1])) out += '*';
        out += text[i];
    }
    return out;
}

// One percent rule that applies: the text from the operator to the "%" (both included) of the working text
// is replaced.
struct PercentReplacement {
    std::size_t begin;
    std::size_t end;
    std::string text;
};

// The scan text is the working text without ")"; a closing parenthesis must not stop the rule, so
// "(2+3)+10%" still grows by ten percent.
struct ScanText {
    std::string text;
    std::vector<std::size_t> workingPosition;
};

ScanText scanTextOf(std::string_view working) {
    ScanText scan;
    scan.text.reserve(working.size());
    scan.workingPosition.reserve(working.size());
    for (std::size_t i = 0; i < working.size(); ++i) {
        if (working[i] == ')') continue;
        scan.text += working[i];
        scan.workingPosition.push_back(i);
    }
    return scan;
}

// The rule for one operator: "op N %" where a digit or "%" stands right before op, N reads whole as a
// C-locale number and holds no op of its own, and the "%" is the first after op. Such spans never overlap,
// so the numbers read add up to at most the length of the text.
void collectPercentRules(const ScanText& scan, char op, std::vector<PercentReplacement>& rules) {
    const std::string& s = scan.text;
    std::vector<PercentReplacement> found;
    std::size_t nextStop = std::string::npos;  // the nearest op or "%" to the right
    for (std::size_t i = s.size(); i-- > 0;) {
        if (s[i] == op && nextStop != std::string::npos && s[nextStop] == '%' && i > 0 &&
            (isAsciiDigit(s[i - 1]) || s[i - 1] == '%')) {
            const std::string_view numeral = std::string_view(s).substr(i + 1, nextStop - i - 1);
            const std::size_t begin = scan.workingPosition[i];
            const std::size_t end = scan.workingPosition[nextStop] + 1;
            // Replaced only where the working text holds exactly "op N %", with no ")" inside.
            if (end - begin == nextStop - i + 1) {
                if (const std::optional<double> number = engine::wholeTextAsCNumber(numeral)) {
                    const double part = *number / 100;
                    found.push_back({begin, end, "*(" + percentFactorText(op == '+' ? 1 + part : 1 - part) + ")"});
                }
            }
        }
        if (s[i] == op || s[i] == '%') nextStop = i;
    }
    std::reverse(found.begin(), found.end());
    rules.insert(rules.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
}

}  // namespace

std::string percentFactorText(double factor) { return engine::shortestNumberTextWithFraction(factor); }

std::string rewritePercentSigns(std::string_view working) {
    std::vector<PercentReplacement> rules;
    if (working.find('%') != std::string_view::npos) {
        const ScanText scan = scanTextOf(working);
        if (scan.text.find('%') != std::string::npos) {
            collectPercentRules(scan, '+', rules);
            collectPercentRules(scan, '-', rules);
        }
    }
    // The "+" rules come first; a span an earlier rule has taken is not replaced again.
    std::vector<bool> taken(working.size(), false);
    std::vector<const PercentReplacement*> applied;
    applied.reserve(rules.size());
    for (const PercentReplacement& rule : rules) {
        if (std::any_of(taken.begin() + static_cast<std::ptrdiff_t>(rule.begin),
                        taken.begin() + static_cast<std::ptrdiff_t>(rule.end), [](bool t) { return t; })) {
            continue;
        }
        std::fill(taken.begin() + static_cast<std::ptrdiff_t>(rule.begin),
                  taken.begin() + static_cast<std::ptrdiff_t>(rule.end), true);
        applied.push_back(&rule);
    }
    std::sort(applied.begin(), applied.end(),
              [](const PercentReplacement* a, const PercentReplacement* b) { return a->begin < b->begin; });

    std::string out;
    out.reserve(working.size() + working.size() / 2);
    auto next = applied.begin();
    for (std::size_t i = 0; i < working.size();) {
        if (next != applied.end() && (*next)->begin == i) {
            out += (*next)->text;
            i = (*next)->end;
            ++next;
        } else if (working[i] == '%') {
            out += "*(0.01)";
            ++i;
        } else {
            out += working[i];
            ++i;
        }
    }
    return out;
}

std::string engineSyntax(std::string_view displayText, std::string_view decimalSeparator) {
    const std::string withDecimalPoint = replacingAll(displayText, decimalSeparator, ".");
    return insertingMultiplicationBeforeParentheses(rewritePercentSigns(withDecimalPoint));
}

}  // namespace zentaro::core
