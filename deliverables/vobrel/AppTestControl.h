// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qt/StandardInputCommands.h"

#include <QObject>
#include <QString>
#include <QWindow>

#include <memory>

namespace zentaro::vobrel {

// Lets a test drive the running app as a user would, through standard input, one command a line, each
// answered with one line ("error: ..." when it cannot be done):
//   type TEXT     types each character of TEXT on the keyboard into the app's window
//   key NAME      presses the named keyboard key (Escape, Backspace, Return) in the app's window
//   display       what the calculator shows: expression, a tab, result
//   display-end N as display, with only the last N characters of the expression
//   press-to-frame KEY  clicks the keypad key KEY; the milliseconds from the press to the first frame
//                 that shows the new expression
//   notice        what the window's notice says was not saved (empty when it shows none)
//   text NAME     the text the item named NAME shows ("soundsPicker" → "Sounds"), empty when it is not shown
//   spoken NAME   what a screen reader says for the item named NAME ("key ÷" → "Divide"), shown or not
//   grab PATH     writes the window as a PNG file
//   calculating   "yes" while the calculator waits for a reading of the calculation, else "no"
//   deactivate    another window takes the focus, as when the user switches away
//   activate      the app's window takes the focus back
class AppTestControl : public QObject {
    Q_OBJECT
public:
    explicit AppTestControl(QWindow& window, QObject* parent = nullptr);

    QString answer(const QString& line);

private:
    QString type(const QString& text);
    QString pressKey(const QString& name);
    const QObject* calculator() const;
    QString waitUntilActive(bool active);

    QWindow& window_;
    std::unique_ptr<QWindow> elsewhere_;
    platform::StandardInputCommands input_;
};

}  // namespace zentaro::vobrel
