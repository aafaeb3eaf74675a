// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace zentaro::platform {
namespace {

// Passes text to and from Qt's application clipboard, holding no state of its own; one shared
// instance serves all callers.
class SystemClipboard final : public Clipboard {
public:
    std::optional<QString> text() const override {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (!data || !data->hasText()) return std::nullopt;
        return data->text();
    }
    void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
};

}  // namespace

Clipboard& Clipboard::system() {
    // Created at the first call and kept until exit, so callers may hold the reference.
    static SystemClipboard clipboard;
    return clipboard;
}

}  // namespace zentaro::platform
