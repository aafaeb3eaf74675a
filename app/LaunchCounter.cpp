// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LaunchCounter.h"

#include "core/UserDefaultsController.h"

#include <cstdint>
#include <limits>

namespace zentaro::app {

LaunchOutcome countLaunch(core::UserDefaults& defaults, bool hasWidgets) {
    auto transaction = defaults.transaction();
    const std::int64_t count = defaults.integer(core::keys::launchCount);
    if (count == 1 && !defaults.boolean(core::keys::isWidgetLoaded) && !hasWidgets) return LaunchOutcome::notCounted;
    // A count that cannot grow stays where it is; from 4 on nothing happens anyway.
    if (count < 0 || count == std::numeric_limits<std::int64_t>::max()) return LaunchOutcome::notCounted;
    defaults.set(core::keys::launchCount, count + 1);
    transaction.commit();
    if (count == 1 || count == 3) return LaunchOutcome::requestReview;
    if (count == 0) return LaunchOutcome::showInstructions;
    return LaunchOutcome::counted;
}

}  // namespace zentaro::app
