// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

namespace zentaro::platform {

// Opens links outside the app (store pages, mail): the desktop's handler for the scheme, through Qt and
// never through a shell.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // False when no handler took the link.
    virtual bool open(const QUrl& link) = 0;

    static LinkOpener& system();
};

}  // namespace zentaro::platform
