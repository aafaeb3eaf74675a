// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/PlacementRefusal.h"

#include <QCoreApplication>

namespace zentaro::widgetui {

QString refusalText(const PlacementOutcome& outcome) {
    if (outcome.placedWidgets > 0) {
        // A variable, not a cast, as the count: lupdate passes over a call whose count is a template cast.
        const int placed = static_cast<int>(outcome.placedWidgets);
        return QCoreApplication::translate("PlacementRefusal", "%n widgets are placed, the most a host shows", nullptr,
                                           placed);
    }
    return QString::fromStdString(outcome.reason);
}

}  // namespace zentaro::widgetui
