#include "app/Pasteboard.h"

#include "platform/qt/Clipboard.h"

namespace zentaro::app {

void Pasteboard::copy(const QString& text) { platform::Clipboard::system().setText(text); }

QString Pasteboard::text() { return platform::Clipboard::system().text().value_or(QString()); }

}  // namespace zentaro::app
