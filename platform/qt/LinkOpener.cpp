// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/LinkOpener.h"

#include <QDesktopServices>

namespace zentaro::platform {
namespace {

// Hands links to the desktop through one shared opener, made at first use.
class DesktopLinkOpener final : public LinkOpener {
public:
    // An invalid link returns false without reaching the desktop.
    bool open(const QUrl& link) override { return link.isValid() && QDesktopServices::openUrl(link); }
};

}  // namespace

LinkOpener& LinkOpener::system() {
    static DesktopLinkOpener opener;
    return opener;
}

}  // namespace zentaro::platform
