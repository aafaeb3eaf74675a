// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

namespace zentaro::app {

// Where a link that opened the app leads.
struct LinkRoute {
    enum class Kind { none, settings, instructions, alert, history, newCalculation };
    Kind kind = Kind::none;
    int instructionsIndex = 0;  // the page, when kind is instructions

    friend bool operator==(const LinkRoute&, const LinkRoute&) = default;
};

// "vobrel://settings" opens the settings, "vobrel://history" the history and "vobrel://new-calculation" a
// cleared calculation (the launcher's actions); a link whose path is "/UL/Zentaro/Control-Center" (for example
// "vobrel:///UL/Zentaro/Control-Center") opens the Control Center page of the instructions from version 18
// on, else the "Feature Unavailable" alert; any other link only opens the app.
LinkRoute routeLink(const QUrl& link, int systemMajorVersion, bool isTablet);

}  // namespace zentaro::app
