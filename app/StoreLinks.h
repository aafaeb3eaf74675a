#pragma once

#include "core/UserDefaults.h"

#include <string>
#include <string_view>

namespace zentaro::app {

// The two store pages the app opens are settings of the suite, with these defaults.
namespace storeLinkKeys {
inline constexpr std::string_view reviewPage = "reviewPageAddress";
inline constexpr std::string_view publisherPage = "publisherPageAddress";
}  // namespace storeLinkKeys

void registerStoreLinkDefaults(core::UserDefaults& defaults);
std::string reviewPageAddress(const core::UserDefaults& defaults);
std::string publisherPageAddress(const core::UserDefaults& defaults);

}  // namespace zentaro::app
