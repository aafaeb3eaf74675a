// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <span>

class QQuickWindow;

namespace zentaro::platform {

// One command of a program's test control: the verb that starts its line, and the answer it gives to the rest
// of the line (what follows the verb and one space, as it was written).
struct TestVerb {
    const char* verb;
    std::function<QString(const QString& rest)> answer;
};

// The answer to one line by the verb it starts with; a line that is empty or names no verb of `verbs` is
// answered with the error every test control gives. Every test control also answers
// "until COMMAND => EXPECTED": COMMAND's answer once it is EXPECTED, asked again as events arrive, or its
// last answer after ten seconds.
QString answerTestLine(std::span<const TestVerb> verbs, const QString& line);

// What every program's windows answer alike: "grab PATH" writes the window as a PNG file; "notice" is what
// the window's notice says was not saved, empty when it shows none.
QString grabForTest(QQuickWindow& window, const QString& path);
QString noticeForTest(QQuickWindow& window);

}  // namespace zentaro::platform
