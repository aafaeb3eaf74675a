// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace zentaro::platform {

// The general pasteboard: the system clipboard of the running desktop session.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // The clipboard's text; none when it holds no text.
    virtual std::optional<QString> text() const = 0;
    virtual void setText(const QString& text) = 0;

    // The clipboard of this session (QGuiApplication's).
    static Clipboard& system();
};

}  // namespace zentaro::platform
