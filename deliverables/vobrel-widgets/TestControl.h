// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qt/StandardInputCommands.h"

#include <QObject>
#include <QString>

namespace zentaro::widgethost {

class WidgetHost;

// Lets a test drive a running host through its standard input, one command a line, each answered on
// standard output with one line ("error: ..." when it cannot be done):
//   windows              the shown placements in window order ("small large controls")
//   entry N              the entry window N draws: expression, a tab, result
//   press N KEY          clicks the key KEY of window N (a key identifier, or a control's title)
//   press-to-frame N KEY clicks the key KEY of window N; the milliseconds from the press to the first
//                        frame that shows the new expression
//   label N KIND         the action label of display control KIND ("Result", "Equation") of window N
//   grab N PATH          writes window N as a PNG file
//   position N           where window N is: "x,y"
//   move N X Y           moves window N there, as the window manager does after a drag
//   menu N ITEM          opens window N's menu and chooses ITEM ("Remove Widget", "Vibrant", ...)
//   open-menu N          opens window N's menu and leaves it open
//   rendering N          window N's rendering mode
//   flags N              the desktop-layer flags of window N ("frameless tool below nofocus")
//   add-widgets [place KIND | grab PATH | close]   the "Add Widgets" window: what it offers, its Place buttons,
//                        a picture of it, closing
class TestControl : public QObject {
    Q_OBJECT
public:
    explicit TestControl(WidgetHost& host, QObject* parent = nullptr);

    // The answer to one command line.
    QString answer(const QString& line);

private:
    QString answerAddWidgets(const QStringList& words);

    WidgetHost& host_;
    platform::StandardInputCommands input_;
};

}  // namespace zentaro::widgethost
