// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qt/StandardInputCommands.h"

#include <QObject>
#include <QString>

class QQuickWindow;

namespace zentaro::todayhost {

// clang-format off
// Lets a test drive the running panel through its standard input, one command a line, each answered on
// standard output with one line ("error: ..." when it cannot be done):
//   press KEY       clicks the key KEY (a key identifier) as a user would
//   display         what the panel shows: the expression line's text, a tab, the top line ("Error" or empty)
//   notice          what the panel's notice says was not saved (empty when it shows none)
//   hide | show     hides or shows the window
//   shown           "shown" or "hidden": whether the window is shown
//   close           closes the window, which ends the panel
//   expand | compact  clicks "Show More" / "Show Less" when the panel is in the other mode
//   mode            "compact" or "expanded", the window's size and the calculator's place:
//                   "compact 360x150 10,40,340x330"
//   appearance      "light" or "dark"
//   grab PATH       writes the window as a PNG file
//   reload-generation  how many times the widgets were asked to reload, as the widget centre counts it
// clang-format on
class TodayTestControl : public QObject {
    Q_OBJECT
public:
    explicit TodayTestControl(QQuickWindow& window, QObject* parent = nullptr);

    // The answer to one command line.
    QString answer(const QString& line);

private:
    QQuickWindow& window_;
    platform::StandardInputCommands input_;
};

}  // namespace zentaro::todayhost
