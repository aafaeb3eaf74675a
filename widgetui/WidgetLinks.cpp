// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/WidgetLinks.h"

#include "keypad/SurfaceSession.h"
#include "platform/qt/LinkOpener.h"
#include "platform/qt/LogCategories.h"

#include <QQmlEngine>
#include <QUrl>

namespace zentaro::widgetui {

// Hands links from QML to the session's link opener and logs those that nothing took. The opener
// is held by reference and belongs to the session found through the engine, so it must outlive
// this object.
WidgetLinks::WidgetLinks(platform::LinkOpener& opener, QObject* parent) : QObject(parent), opener_(opener) {}

WidgetLinks* WidgetLinks::create(QQmlEngine* engine, QJSEngine*) {
    return new WidgetLinks(keypad::SurfaceSession::of(engine).links());  // the engine owns it
}

bool WidgetLinks::open(const QString& link) {
    const bool handled = opener_.open(QUrl(link));
    if (!handled) qCWarning(logging::platform, "no program opened %s", qUtf8Printable(link));
    return handled;
}

}  // namespace zentaro::widgetui
