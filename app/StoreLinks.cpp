#include "app/StoreLinks.h"

namespace zentaro::app {

void registerStoreLinkDefaults(core::UserDefaults& defaults) {
    defaults.registerDefaults({
        {std::string(storeLinkKeys::reviewPage), std::string("https://zentaro.example.org/review")},
        {std::string(storeLinkKeys::publisherPage), std::string("https://zentaro.example.org/apps")},
    });
}

std::string reviewPageAddress(const core::UserDefaults& defaults) {
    return defaults.string(storeLinkKeys::reviewPage).value_or("");
}

std::string publisherPageAddress(const core::UserDefaults& defaults) {
    return defaults.string(storeLinkKeys::publisherPage).value_or("");
}

}  // namespace zentaro::app
