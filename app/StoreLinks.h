#pragma once

#include "core/UserDefaults.h"

#include <QUrl>

#include <string>
#include <string_view>

namespace zentaro::app {

// The two store pages the app opens are settings of the suite; their defaults are settings of the build.
namespace storeLinkKeys {
inline constexpr std::string_view reviewPage = "reviewPageAddress";
inline constexpr std::string_view publisherPage = "publisherPageAddress";
}  // namespace storeLinkKeys

void registerStoreLinkDefaults(core::UserDefaults& defaults);
std::string reviewPageAddress(const core::UserDefaults& defaults);
std::string publisherPageAddress(const core::UserDefaults& defaults);

// A stored address as a link to open: only a web page (http or https) qualifies, since any program of the
// user can write the suite. An empty link for anything else.
QUrl webPageLink(const std::string& address);

// The review row is offered once a widget has been drawn or the app has been started a second time.
bool offersReview(const core::UserDefaults& defaults);

}  // namespace zentaro::app
