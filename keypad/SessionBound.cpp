// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/SessionBound.h"

#include "keypad/SurfaceSession.h"

#include <QObject>

namespace zentaro::keypad {

// Gives a model its session once: the lookup through the QML engine is skipped when beginWith has
// already stored one.
void SessionBound::classBegin() {
    if (session_ != nullptr) return;
    beginWith(SurfaceSession::of(dynamic_cast<const QObject*>(this)));
}

void SessionBound::beginWith(SurfaceSession& session) {
    // Stored first, so that begin() can already use session().
    session_ = &session;
    begin(session);
}

}  // namespace zentaro::keypad
