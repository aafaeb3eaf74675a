// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Pasteboard.h"

#include "keypad/SurfaceSession.h"
#include "platform/qt/Clipboard.h"

#include <QQmlEngine>

namespace zentaro::app {

// Passes text between QML and the session's clipboard, which is held by reference and so must
// outlive this object.
Pasteboard::Pasteboard(platform::Clipboard& clipboard, QObject* parent) : QObject(parent), clipboard_(clipboard) {}

// Called by the QML engine to make its singleton, so each engine works on its own session's
// clipboard.
Pasteboard* Pasteboard::create(QQmlEngine* engine, QJSEngine*) {
    return new Pasteboard(keypad::SurfaceSession::of(engine).clipboard());  // the engine owns it
}

void Pasteboard::copy(const QString& text) { clipboard_.setText(text); }

QString Pasteboard::text() const { return clipboard_.text().value_or(QString()); }

}  // namespace zentaro::app
