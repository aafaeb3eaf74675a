// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StoreLinks.h"

#include "app/BuildSettings.h"
#include "core/UserDefaultsController.h"

namespace zentaro::app {

// Supplies the store page addresses, checks an address before it becomes a link, and decides
// whether the review row shows.
std::string reviewPageAddress() { return std::string(buildSettings::reviewPageAddress); }

std::string publisherPageAddress() { return std::string(buildSettings::publisherPageAddress); }

QUrl webPageLink(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        return {};
    }
    return url;
}

bool offersReview(const core::UserDefaults& defaults) {
    // A launchCount of 1 is not enough; the row appears from 2, or sooner once isWidgetLoaded is
    // set.
    return defaults.boolean(core::keys::isWidgetLoaded) || defaults.integer(core::keys::launchCount) > 1;
}

}  // namespace zentaro::app
