#include "app/StoreLinks.h"

#include "app/BuildSettings.h"
#include "core/UserDefaultsController.h"

namespace zentaro::app {

void registerStoreLinkDefaults(core::UserDefaults& defaults) {
    defaults.registerDefaults({
        {std::string(storeLinkKeys::reviewPage), std::string(buildSettings::reviewPageAddress)},
        {std::string(storeLinkKeys::publisherPage), std::string(buildSettings::publisherPageAddress)},
    });
}

std::string reviewPageAddress(const core::UserDefaults& defaults) {
    return defaults.string(storeLinkKeys::reviewPage).value_or("");
}

std::string publisherPageAddress(const core::UserDefaults& defaults) {
    return defaults.string(storeLinkKeys::publisherPage).value_or("");
}

QUrl webPageLink(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        return {};
    }
    return url;
}

bool offersReview(const core::UserDefaults& defaults) {
    return defaults.boolean(core::keys::isWidgetLoaded) || defaults.integer(core::keys::launchCount) > 1;
}

}  // namespace zentaro::app
