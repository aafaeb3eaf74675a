// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/SurfaceSession.h"

#include "core/Session.h"
#include "keypad/KeyPress.h"
#include "keypad/StoreNotice.h"

#include <QtQml/qqml.h>
#include <QQmlEngine>

namespace zentaro::keypad {
namespace {

// Attaches a session to a QML engine as a dynamic property, so that what the engine creates can
// find it. exposeTo() writes the property and of() reads it back, so exposeTo() has to run before
// the engine creates anything that asks; otherwise of() ends the process.
constexpr const char* sessionProperty = "zentaroSurfaceSession";

}  // namespace

SurfaceSession::SurfaceSession(core::Session& core, platform::LinkOpener& links, platform::Clipboard& clipboard,
                               platform::WidgetCenter& widgetCenter)
    : core_(core),
      links_(links),
      clipboard_(clipboard),
      widgetCenter_(widgetCenter),
      storeNotice_(std::make_unique<StoreNotice>(nullptr)),
      keyPress_(std::make_unique<KeyPress>(core)) {
    storeNotice_->follow(*keyPress_);
}

// Runs while all members are still alive, so the notice is there for what the last presses report.
SurfaceSession::~SurfaceSession() { keyPress_->finishPresses(); }

void SurfaceSession::exposeTo(QQmlEngine& engine) {
    // Stored as a plain QObject pointer because of() reads that type and casts it back. The engine
    // does not own the session, which must outlive its use there.
    engine.setProperty(sessionProperty, QVariant::fromValue(static_cast<QObject*>(this)));
}

SurfaceSession& SurfaceSession::of(const QJSEngine* engine) {
    auto* session =
        engine ? qobject_cast<SurfaceSession*>(engine->property(sessionProperty).value<QObject*>()) : nullptr;
    if (session == nullptr) qFatal("a calculator surface was created by a QML engine without a session");
    return *session;
}

SurfaceSession& SurfaceSession::of(const QObject* qmlObject) { return of(qmlEngine(qmlObject)); }

}  // namespace zentaro::keypad
