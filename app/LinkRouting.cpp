// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LinkRouting.h"

namespace zentaro::app {

// Turns a link into a route by text comparison: the three launcher links must match in full, so an
// added slash or query sends them on to the path test.
LinkRoute routeLink(const QUrl& link, int systemMajorVersion, bool isTablet) {
    const QString whole = link.toString(QUrl::FullyEncoded);
    if (whole == QLatin1String("vobrel://settings")) return {LinkRoute::Kind::settings, 0};
    if (whole == QLatin1String("vobrel://history")) return {LinkRoute::Kind::history, 0};
    if (whole == QLatin1String("vobrel://new-calculation")) return {LinkRoute::Kind::newCalculation, 0};
    if (link.path(QUrl::FullyEncoded) == QLatin1String("/UL/Zentaro/Control-Center")) {
        // Version 17 itself still gets the alert; the page index is 1 on a tablet and 2 elsewhere.
        if (systemMajorVersion > 17) return {LinkRoute::Kind::instructions, isTablet ? 1 : 2};
        return {LinkRoute::Kind::alert, 0};
    }
    return {};
}

}  // namespace zentaro::app
